#include "engine/action/ActionRunner.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::tick(float seconds) {
    ++m_tick;
    // Thousands of nodes do not fit the cache, so ask early for what later steps will need: a node, then its
    // list, then its first action, then what that action steps in turn.
    const auto prefetchAhead = [this](std::size_t slot) {
        constexpr std::size_t kStride = 4;
        if (slot + 3 * kStride >= m_nodes.size()) return;
        if (const Node* far = m_nodes[slot + 3 * kStride]) prefetch(far);
        if (const Node* middle = m_nodes[slot + 2 * kStride]) __builtin_prefetch(middle->m_actions.data());
        const Node* near = m_nodes[slot + kStride];
        if (near && !near->m_actions.empty()) prefetch(near->m_actions.front().get());
        const Node* nearest = m_nodes[slot + kStride / 2];
        if (nearest && !nearest->m_actions.empty()) nearest->m_actions.front()->fetchAhead();
    };

    // Closes up the list on the way. Actions may append to it, and null entries on either side of `next`.
    std::size_t kept = 0;
    for (std::size_t next = 0; next < m_nodes.size(); ++next) {
        prefetchAhead(next);
        Node* node = std::exchange(m_nodes[next], nullptr);
        if (!node) continue;
        if (node->m_actions.empty()) {
            node->m_runnerSlot = Node::kNotAnimated;
            continue;
        }
        node->m_runnerSlot = static_cast<int>(kept);
        m_nodes[kept++] = node;
        stepActionsOf(*node, seconds);
    }
    m_nodes.resize(kept);
}

void ActionRunner::stepActionsOf(Node& node, float seconds) {
    const Ptr<Node> held = &node;
    const auto isDue = [this](const Ptr<Action>& action) { return action->m_lastTick != m_tick; };

    // Searches afresh after each step, since a step can change the node's list in any way.
    while (!node.m_paused) {
        const auto due = std::ranges::find_if(node.m_actions, isDue);
        if (due == node.m_actions.end()) return;
        const Ptr<Action> action = *due;
        action->m_lastTick = m_tick;
        action->step(seconds);
        if (action->isDone()) node.stopAction(action);
    }
}

void ActionRunner::add(Node& node, Action& action) {
    action.m_lastTick = m_tick;
    node.m_actions.emplace_back(&action);
    if (node.m_runnerSlot != Node::kNotAnimated) return;
    node.m_runnerSlot = static_cast<int>(m_nodes.size());
    m_nodes.push_back(&node);
}

void ActionRunner::forget(Node& node) {
    if (node.m_runnerSlot != Node::kNotAnimated) m_nodes[node.m_runnerSlot] = nullptr;
}

}  // namespace engine
