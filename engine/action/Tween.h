// Actions that carry one property of a node evenly from one value to another.
//
// A Property has `static Value get(const Node&)` and `static void set(Node&, Value)`.
#pragma once

#include "engine/action/CopyableAction.h"
#include "engine/scene/Node.h"

namespace engine {

template <class Property>
using ValueOf = decltype(Property::get(std::declval<const Node&>()));

// Self gives `Span spanFrom(Value present) const`, which is asked at every start.
template <class Self, class Property>
class Tween : public CopyableAction<Self> {
public:
    struct Span {
        ValueOf<Property> from{};
        ValueOf<Property> to{};
    };

    explicit Tween(float seconds) : CopyableAction<Self>(seconds) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_span = static_cast<const Self*>(this)->spanFrom(Property::get(*target));
    }

    void update(float progress) override {
        // The end is set as it was given, so that no rounding error stays behind.
        Property::set(*this->getTarget(), progress == 1 ? m_span.to : lerp(m_span.from, m_span.to, progress));
    }

private:
    Span m_span;
};

// From wherever the property stands at the start.
template <class Property>
class TweenTo : public Tween<TweenTo<Property>, Property> {
public:
    using Base = Tween<TweenTo, Property>;

    TweenTo(float seconds, ValueOf<Property> to) : Base(seconds), m_to(to) {}

    typename Base::Span spanFrom(ValueOf<Property> present) const { return {present, m_to}; }

private:
    ValueOf<Property> m_to;
};

template <class Property>
class TweenFromTo : public Tween<TweenFromTo<Property>, Property> {
public:
    using Base = Tween<TweenFromTo, Property>;

    TweenFromTo(float seconds, ValueOf<Property> from, ValueOf<Property> to)
        : Base(seconds), m_from(from), m_to(to) {}

    typename Base::Span spanFrom(ValueOf<Property>) const { return {m_from, m_to}; }
    IntervalAction* reverse() const override {
        return create<TweenFromTo>(this->getDuration(), m_to, m_from);
    }

private:
    ValueOf<Property> m_from;
    ValueOf<Property> m_to;
};

}  // namespace engine
