/*
 * Keeps a tree in which each parent owns its children and each child points back with a raw
 * pointer. Joining a live tree runs the enter step from the top down, then the ready step from the
 * bottom up; leaving runs the exit step from the bottom up. Callbacks inside these walks may add
 * children, so the loops go by index. Tasks and tweens are held weakly, and a dying node cancels
 * them before its children go.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace eng {

namespace detail {
std::weak_ptr<void> lifetime_of(const Node* node) { return node->lifetime_token(); }
}  // namespace detail

namespace {
std::unordered_set<const Node*>& live_nodes() {
    static std::unordered_set<const Node*> set;
    return set;
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), alive_(std::make_shared<char>(0)) {
    live_nodes().insert(this);
}

// Looks up the address alone, so a dangling pointer may be passed. A new node made at the same
// address makes an old pointer count as live again.
bool Node::is_live(const Node* node) { return live_nodes().count(node) > 0; }

Node::~Node() {
    // A dying node takes no new tasks.
    live_nodes().erase(this);
    release_bindings();
    // Children go first, while this node still answers as their parent.
    while (!children_.empty()) {
        // Moved out and popped before it is destroyed, so code run by its destructor doesn't meet
        // it in children(). The last child dies first.
        std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
        last.reset();
    }
}

void Node::release_bindings() {
    for (auto& weak : bound_tasks_) {
        if (auto state = weak.lock()) detail::cancel(state);
    }
    bound_tasks_.clear();
    for (auto& weak : bound_tweens_) {
        if (auto tween = weak.lock()) tween->kill();
    }
    bound_tweens_.clear();
    // Expires the tokens given out by lifetime_token(), so watchers see the node as gone before
    // its children are destroyed.
    alive_.reset();
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    if (child->parent_ != nullptr) {
        log("Node: add_child of a node that already has a parent");
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // The whole new branch enters before any of it becomes ready, so a _ready() can already reach
    // the tree from every node of the branch. Outside a tree both steps wait until an ancestor
    // joins one.
    if (tree_ != nullptr) {
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Runs while the child is still linked, so its exit callbacks can still use parent() and
    // paths.
    if (tree_ != nullptr) child->propagate_exit();
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::reparent(Node* new_parent, bool keep_global_transform) {
    if (new_parent == nullptr || parent_ == nullptr || new_parent == parent_) return;
    // Saved before the move and restored after it, since the first depends on the old ancestors
    // and the second on the new ones. Plain nodes return false here and skip the restore.
    bool saved = keep_global_transform && save_global_transform();
    std::unique_ptr<Node> self = parent_->remove_child(this);
    new_parent->add_child(std::move(self));
    if (saved) restore_global_transform();
}

void Node::move_child(Node* child, int index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // Counted with the child already taken out. Of 4 children 3 remain, so -1 becomes 3, the last
    // place, and -4 becomes 0; an index of 9 is cut to 3.
    index = std::clamp(index < 0 ? static_cast<int>(children_.size()) + 1 + index : index, 0,
                       static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, std::move(owned));
}

Node* Node::child(int index) const {
    // Negative indices count from the end, -1 being the last child; what is still out of range
    // gives null.
    if (index < 0) index += child_count();
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Node::index_in_parent() const {
    if (parent_ == nullptr) return -1;
    for (int i = 0; i < parent_->child_count(); ++i) {
        if (parent_->children_[static_cast<size_t>(i)].get() == this) return i;
    }
    return -1;
}

Node* Node::find(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A match deep inside an earlier child wins over a later direct child.
        if (Node* found = c->find(name)) return found;
    }
    return nullptr;
}

// Uses up the path one part at a time. With a root named "root", "/root/A/B" checks "root" against
// the root's name, then steps to A and B. An empty path gives this node; an absolute one gives
// null outside a tree.
Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    if (!path.empty() && path.front() == '/') {
        if (tree_ == nullptr) return nullptr;
        at = tree_->root();
        path.remove_prefix(1);
        // "/root/..." names the root itself first.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != at->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both lead to B.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the root leaves null, which ends the loop and is returned.
            at = at->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Node*>(at);
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p != nullptr; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

void Node::queue_free() {
    if (queued_free_) return;
    // A detached node can still be queued, through the current tree.
    SceneTree* tree = tree_ != nullptr ? tree_ : SceneTree::current();
    if (tree == nullptr) {
        log("Node: queue_free with no tree to free it");
        return;
    }
    // Set only once a tree is found, so a call that failed can be repeated, while a second call
    // after success does nothing.
    queued_free_ = true;
    tree->queue_delete(this);
}

bool Node::can_process() const {
    if (tree_ == nullptr) return false;
    if (!tree_->is_paused()) return true;
    // While paused, the nearest node up the chain that doesn't inherit decides: an INHERIT node
    // under a PAUSABLE one stands still even if an ALWAYS node is above both. If all inherit, the
    // answer is false.
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n->process_mode_ == ProcessMode::ALWAYS) return true;
        if (n->process_mode_ == ProcessMode::PAUSABLE) return false;
    }
    return false;
}

void Node::add_to_group(std::string_view group) {
    if (!is_in_group(group)) groups_.emplace_back(group);
}

void Node::remove_from_group(std::string_view group) {
    std::erase_if(groups_, [group](const std::string& g) { return g == group; });
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

std::shared_ptr<Tween> Node::create_tween() {
    SceneTree* tree = tree_ != nullptr ? tree_ : SceneTree::current();
    if (tree == nullptr) return std::make_shared<Tween>(this);
    return tree->create_tween(this);
}

void Node::bind_task(const std::shared_ptr<detail::TaskState>& state) {
    // Finished and vanished tasks are dropped at each bind, so the list of a long-lived node
    // doesn't grow with every task it ever started.
    std::erase_if(bound_tasks_, [](const std::weak_ptr<detail::TaskState>& w) {
        auto s = w.lock();
        return !s || s->done || s->cancelled;
    });
    bound_tasks_.push_back(state);
}

void Node::bind_tween(const std::shared_ptr<Tween>& tween) {
    std::erase_if(bound_tweens_, [](const std::weak_ptr<Tween>& w) {
        auto t = w.lock();
        return !t || !t->is_running();
    });
    bound_tweens_.push_back(tween);
}

void Node::propagate_enter(SceneTree* tree) {
    // Set before the callbacks, so _enter_tree() and the signal's handlers can use tree().
    tree_ = tree;
    _enter_tree();
    tree_entered.emit();
    // Index loop: an _enter_tree may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
    // Children come first, so a parent's _ready() finds the children it has at that point ready.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // Leaving the tree doesn't clear the flag: a node added again gets _enter_tree() again but no
    // second _ready().
    if (!ready_) {
        ready_ = true;
        _ready();
        ready.emit();
    }
}

void Node::propagate_exit() {
    // Testing before the decrement lets the unsigned index stop at zero, also with no children.
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    tree_exiting.emit();
    _exit_tree();
    // Cleared last, so the signal's handlers and _exit_tree() still see the tree.
    tree_ = nullptr;
}

void Node::propagate_notification(int what) {
    std::weak_ptr<void> alive = alive_;
    _notification(what);
    for (size_t i = 0; i < children_.size() && !alive.expired(); ++i)
        children_[i]->propagate_notification(what);
}

}  // namespace eng
