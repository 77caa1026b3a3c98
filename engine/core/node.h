// A named node of the scene tree: owns its children, gets per-frame processing, input and notices.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/notification.h"
#include "engine/core/signal.h"

namespace eng {

class SceneTree;
class Tween;
struct InputEvent;

enum class ProcessMode {
    INHERIT,   // as the parent (the root counts as pausable)
    PAUSABLE,  // stands still while the tree is paused
    ALWAYS,    // keeps running while the tree is paused
};

class Node {
  public:
    explicit Node(std::string name = "");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Whether `node` is a node that has been made and not yet destroyed; never reads through it.
    static bool is_live(const Node* node);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // --- Children -------------------------------------------------------------------------------
    Node* parent() const { return parent_; }
    // Takes ownership; enters the tree (and becomes ready) at once if this node is inside it.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(add_child(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Gives the child back to the caller; it leaves the tree first.
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves to another parent; canvas items keep their global transform.
    void reparent(Node* new_parent, bool keep_global_transform = true);
    void move_child(Node* child, int index);
    int child_count() const { return static_cast<int>(children_.size()); }
    Node* child(int index) const;
    int index_in_parent() const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // First node of the whole subtree (depth first, not this node) with this name.
    Node* find(std::string_view name) const;
    template <class T>
    T* find_as(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    // "A/B/C" relative to this node, ".." for the parent, "/root/A" from the tree's root.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    bool is_ancestor_of(const Node* other) const;

    // --- Life cycle ----------------------------------------------------------------------------
    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* tree() const { return tree_; }
    bool is_ready() const { return ready_; }
    // Freed at the end of the frame.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> ready;

    // --- Processing ----------------------------------------------------------------------------
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode) { process_mode_ = mode; }
    // Whether per-frame work, input, tweens and frame awaits run for this node now.
    bool can_process() const;

    // --- Groups --------------------------------------------------------------------------------
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;

    // A tween bound to this node: paused with it, killed when it is freed.
    std::shared_ptr<Tween> create_tween();

    // --- Overridables --------------------------------------------------------------------------
    virtual void _enter_tree() {}
    virtual void _exit_tree() {}
    virtual void _ready() {}
    virtual void _process(double delta) {}
    virtual void _input(InputEvent& event) {}
    virtual void _unhandled_input(InputEvent& event) {}
    virtual void _notification(int what) {}

    // The liveness token that Ref, owner-bound connections and bound tasks watch.
    std::weak_ptr<void> lifetime_token() const { return alive_; }
    void bind_task(const std::shared_ptr<detail::TaskState>& state);
    void bind_tween(const std::shared_ptr<Tween>& tween);

  protected:
    // Canvas items override these so that reparenting can keep the global transform.
    virtual bool save_global_transform() { return false; }
    virtual void restore_global_transform() {}

  private:
    friend class SceneTree;
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void propagate_notification(int what);
    void release_bindings();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::vector<std::weak_ptr<detail::TaskState>> bound_tasks_;
    std::vector<std::weak_ptr<Tween>> bound_tweens_;
    std::shared_ptr<char> alive_;
    ProcessMode process_mode_ = ProcessMode::INHERIT;
    bool ready_ = false;
    bool queued_free_ = false;
};

}  // namespace eng
