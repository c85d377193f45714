// The actions that take no time.
#include "engine/action/Actions.h"
#include "engine/action/CopyableAction.h"
#include "engine/scene/Sprite.h"

namespace engine::act {

namespace {

class Call : public CopyableAction<Call> {
public:
    explicit Call(Callback<Node*> handler) : CopyableAction(0), m_handler(std::move(handler)) {}

    // Under a Timeline the target is set even if an earlier call stopped the sequence, because the
    // timeline starts its instant parts on the node it remembered.
    void update(float) override { m_handler(getTarget()); }
    IntervalAction* reverse() const override { return copy(); }

private:
    Callback<Node*> m_handler;
};

// Sets a flag of a node of the given class; the reverse sets the opposite.
template <class Target>
class SetFlag : public CopyableAction<SetFlag<Target>> {
public:
    using Setter = void (Target::*)(bool);

    SetFlag(Setter setter, bool value) : CopyableAction<SetFlag>(0), m_setter(setter), m_value(value) {}

    // A node of another class is left as it is, so flipX() on a plain Node does nothing.
    void update(float) override {
        if (auto* target = dynamic_cast<Target*>(this->getTarget())) (target->*m_setter)(m_value);
    }
    // The opposite of the value, not what the node had before: flipX(true) reversed sets false
    // even on a sprite that was flipped already.
    IntervalAction* reverse() const override { return create<SetFlag>(m_setter, !m_value); }

private:
    Setter m_setter;
    bool m_value;
};

}  // namespace

IntervalAction* show() {
    return create<SetFlag<Node>>(&Node::setVisible, true);
}

IntervalAction* hide() {
    return create<SetFlag<Node>>(&Node::setVisible, false);
}

IntervalAction* flipX(bool flipped) {
    return create<SetFlag<Sprite>>(&Sprite::setFlipX, flipped);
}

IntervalAction* flipY(bool flipped) {
    return create<SetFlag<Sprite>>(&Sprite::setFlipY, flipped);
}

// Being a call, it has a copy of itself as its reverse, so a reversed sequence removes the node
// too.
IntervalAction* removeSelf(bool cleanup) {
    return call([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

IntervalAction* call(Callback<Node*> handler) {
    return create<Call>(std::move(handler));
}

}  // namespace engine::act
