// Steps the actions of all nodes that have some, in the order in which those nodes got them.
#pragma once

#include <vector>

namespace engine {

class Action;
class Node;

// The actions belong to their nodes. A node and an action are both held while that action steps.
class ActionRunner {
public:
    // What is started during a tick is first stepped in the next.
    void tick(float seconds);

private:
    friend class Node;

    void add(Node& node, Action& action);
    void forget(Node& node);
    void stepActionsOf(Node& node, float seconds);

    std::vector<Node*> m_nodes;  // null where a node has died since the last tick
    unsigned m_tick = 0;
};

}  // namespace engine
