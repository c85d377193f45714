// A base for interval actions whose copy constructor makes a true copy:
//
//     class Wobble : public CopyableAction<Wobble> { ... void update(float progress) override; };
#pragma once

#include "engine/action/Action.h"

namespace engine {

template <class Self>
class CopyableAction : public IntervalAction {
public:
    explicit CopyableAction(float duration) : IntervalAction(duration) {}

    IntervalAction* copy() const override { return create<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace engine
