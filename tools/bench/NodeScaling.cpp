// Whether updating and traversing the tree grows in step with the number of nodes.

#include <memory>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "tools/bench/Comparison.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kNodesInAGroup = 100;

Work movingNodes(int count) {
    auto* scene = create<Scene>();
    // Works in whole groups: 1'000 nodes make 10 groups, and a count of 150 would be rounded up to
    // 200 nodes.
    for (int first = 0; first < count; first += kNodesInAGroup) {
        auto* group = create<Node>();
        scene->addChild(group);
        for (int i = 0; i < kNodesInAGroup; ++i) {
            auto* node = create<Node>();
            group->addChild(node);
            node->runAction(act::repeatForever(act::moveBy(1, {i, 10})));
        }
    }
    Director::instance().runWithScene(scene);

    // Owns nothing: its deleter resets the director once the work is gone, so that the next side
    // starts without this scene.
    const std::shared_ptr<Director> director(&Director::instance(), std::mem_fn(&Director::reset));
    return [director, scene] {
        director->update(1.0f / 60);
        scene->visit();
    };
}

// Ten times the nodes at a strictly linear cost give a ratio of about 10, and quadratic growth
// would give about 100.
const Registration kScaling({"nodes_10x", 12, [] { return movingNodes(10'000); },
                             [] { return movingNodes(1'000); }});

}  // namespace
}  // namespace bench
