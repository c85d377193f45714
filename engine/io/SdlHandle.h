// Owns an object of SDL or one of its companion libraries. For the engine's own sources.
#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace engine
