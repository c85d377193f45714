// Ownership of the objects that the C libraries hand out.
#pragma once

#include <memory>

namespace bake {

/// `auto layout = own(pango_layout_new(context), g_object_unref);`
template <typename T, typename Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

}  // namespace bake
