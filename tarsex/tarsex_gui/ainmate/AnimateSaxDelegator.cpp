/*
 * Turns parser callbacks into lists of sheets and animations by remembering which element was
 * opened last. startElement sets the state, textHandler files the text under it and endElement
 * clears it, so white space between elements is dropped.
 */
#include "tarsex/tarsex_gui/ainmate/AnimateSaxDelegator.h"

#include <cstdlib>
#include <map>

void AnimateSaxDelegator::startElement(std::string_view name, const char**) {
    static const std::map<std::string_view, State> kStates = {
        {"plist", State::Sheet},       {"animation", State::Animation}, {"name", State::Name},
        {"delay", State::Delay},       {"flipX", State::FlipX},         {"flipY", State::FlipY},
        {"spriteFrame", State::Frame},
    };
    const auto state = kStates.find(name);
    m_state = state == kStates.end() ? State::None : state->second;
    // Added at the opening tag, so that the texts that follow find their animation at the back of
    // the list.
    if (m_state == State::Animation) m_animates.emplace_back();
}

void AnimateSaxDelegator::endElement(std::string_view) {
    m_state = State::None;
}

void AnimateSaxDelegator::textHandler(std::string_view text) {
    // Comes before the empty check because a plist may precede the first animation.
    if (m_state == State::Sheet) m_sheets.emplace_back(text);
    if (m_animates.empty()) return;

    Animate& animate = m_animates.back();
    switch (m_state) {
        case State::Name: animate.name = text; break;
        // atof needs a terminated string, which a string_view does not promise, hence the copy.
        case State::Delay: animate.delay = static_cast<float>(std::atof(std::string(text).c_str())); break;
        case State::FlipX: animate.flipX = text == "true"; break;
        case State::FlipY: animate.flipY = text == "true"; break;
        case State::Frame: animate.frames.emplace_back(text); break;
        default: break;
    }
}
