// Steps the actions of all nodes that have some, in the order in which those nodes got them.
#pragma once

#include <vector>

#include "engine/base/Object.h"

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

    struct Due {
        Node* node;
        std::size_t slot;
        Ptr<Action> action;
    };

    void track(Node& node);
    void forget(Node& node);
    void collectDueActions();

    std::vector<Node*> m_nodes;  // null where a node has died since the last tick
    std::vector<Due> m_due;
};

}  // namespace engine
