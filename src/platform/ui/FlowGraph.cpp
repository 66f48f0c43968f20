/*
 * Turns a JSON document into nodes and transitions, then moves between the nodes as signals
 * arrive. Load parses, resolves node names to pointers and subscribes to the signals that the
 * transitions name. At run time OnSignal and MoveTo both go through Move, which queues targets so
 * that one move finishes before the next begins. View changes happen inside the move, while the
 * node events are posted to the end of the frame.
 */
#include "platform/ui/FlowGraph.h"

#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/SignalService.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRegistry.h"

namespace platform {
namespace {

// "Category/Name" split at the first slash; false when either part is empty.
bool SplitAddress(const std::string& text, std::string& category, std::string& name) {
    // "Menu/Open" gives "Menu" and "Open"; "a/b/c" gives "a" and "b/c", since only the first slash
    // counts. "/Open" and "Menu/" fail, and the outputs are then left untouched.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
        return false;
    }
    category = text.substr(0, slash);
    name = text.substr(slash + 1);
    return true;
}

}  // namespace

FlowGraph::FlowGraph(std::string source, Services services)
    : _source(std::move(source)), _services(services) {}

FlowGraph::~FlowGraph() {
    // The handlers capture this graph, so they must be gone from the signals before it is.
    for (auto& [signal, id] : _subscriptions) {
        signal->Raised.Unsubscribe(id);
    }
}

void FlowGraph::Warn(const std::string& text) const {
    Log::Warning("FlowGraph", "Load", _source + ": " + text);
}

std::unique_ptr<FlowGraph> FlowGraph::Load(const nlohmann::json& document, std::string source,
                                           Services services) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FlowGraph> graph(new FlowGraph(std::move(source), services));
    if (!document.is_object()) {
        Log::Error("FlowGraph", "Load", graph->_source + ": not a JSON object");
        return nullptr;
    }
    graph->Parse(document);
    if (graph->_start == nullptr) {
        Log::Error("FlowGraph", "Load", graph->_source + ": no usable start node; no graph");
        return nullptr;
    }
    // Subscribing comes last, so a document that yields no graph never touches the signals.
    graph->Subscribe();
    return graph;
}

// Nodes are parsed first because start and the transitions look their names up with FindNode and
// keep the pointers. A name in either may therefore refer to a node anywhere in the array.
void FlowGraph::Parse(const nlohmann::json& document) {
    for (const auto& [key, value] : document.items()) {
        if (key != "start" && key != "nodes" && key != "transitions") {
            Warn("unknown key '" + key + "' skipped");
        }
    }
    const auto nodes = document.find("nodes");
    if (nodes == document.end() || !nodes->is_array()) {
        Warn("\"nodes\" must be an array");
    } else {
        for (std::size_t i = 0; i < nodes->size(); ++i) {
            ParseNode((*nodes)[i], i);
        }
    }
    const auto start = document.find("start");
    if (start != document.end() && start->is_string()) {
        // A start name that matches nothing leaves _start null, and Load then gives no graph. The
        // first node stands in only when "start" is absent or not a string.
        _start = FindNode(start->get<std::string>());
        if (_start == nullptr) {
            Warn("start: no node named '" + start->get<std::string>() + "'");
        }
    } else if (!_nodes.empty()) {
        Warn("no \"start\" node name; the first node is used");
        _start = _nodes.front().get();
    }
    const auto transitions = document.find("transitions");
    if (transitions != document.end()) {
        if (!transitions->is_array()) {
            Warn("\"transitions\" must be an array");
        } else {
            for (std::size_t i = 0; i < transitions->size(); ++i) {
                ParseTransition((*transitions)[i], i);
            }
        }
    }
}

void FlowGraph::ParseNode(const nlohmann::json& node, std::size_t index) {
    const std::string where = "nodes[" + std::to_string(index) + "]";
    if (!node.is_object()) {
        Warn(where + ": not an object; skipped");
        return;
    }
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
        Warn(where + ": needs a \"name\"; skipped");
        return;
    }
    // The first node of a name wins, which keeps FindNode unambiguous.
    if (FindNode(name->get<std::string>()) != nullptr) {
        Warn(where + ": a node named '" + name->get<std::string>() + "' exists already; skipped");
        return;
    }
    std::string type = FlowNode::UiNodeType;
    if (const auto found = node.find("type"); found != node.end()) {
        if (found->is_string() && (*found == "ui" || *found == "plain")) {
            type = found->get<std::string>();
        } else {
            Warn(where + ": type must be \"ui\" or \"plain\"; \"ui\" is used");
        }
    }
    // Nodes are held by pointer, so the addresses kept in _start, _active and the transitions stay
    // valid while _nodes grows.
    auto parsed = std::make_unique<FlowNode>(name->get<std::string>(), type);
    for (const auto& [key, value] : node.items()) {
        if (key == "onEnter") {
            ParseActions(value, where + "/onEnter", parsed->_onEnter);
        } else if (key == "onExit") {
            ParseActions(value, where + "/onExit", parsed->_onExit);
        } else if (key != "name" && key != "type") {
            Warn(where + ": unknown key '" + key + "' skipped");
        }
    }
    _nodes.push_back(std::move(parsed));
}

void FlowGraph::ParseActions(const nlohmann::json& actions, const std::string& where,
                             FlowNode::Actions& out) {
    if (!actions.is_object()) {
        Warn(where + ": not an object; skipped");
        return;
    }
    for (const auto& [key, list] : actions.items()) {
        if (key != "show" && key != "hide") {
            Warn(where + ": unknown key '" + key + "' skipped");
            continue;
        }
        if (!list.is_array()) {
            Warn(where + "/" + key + ": not an array of \"CATEGORY/NAME\"; skipped");
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A bad entry is dropped alone; the entries around it keep their order.
            ViewAddress address;
            if (!list[i].is_string() ||
                !SplitAddress(list[i].get<std::string>(), address.category, address.name)) {
                Warn(where + "/" + key + "[" + std::to_string(i) + "]: not a \"CATEGORY/NAME\"; skipped");
                continue;
            }
            (key == "show" ? out.show : out.hide).push_back(std::move(address));
        }
    }
}

void FlowGraph::ParseTransition(const nlohmann::json& transition, std::size_t index) {
    const std::string where = "transitions[" + std::to_string(index) + "]";
    if (!transition.is_object()) {
        Warn(where + ": not an object; skipped");
        return;
    }
    for (const auto& [key, value] : transition.items()) {
        if (key != "from" && key != "to" && key != "signal") {
            Warn(where + ": unknown key '" + key + "' skipped");
        }
    }
    // A missing or non-string value reads as empty text. That is enough to reject the transition
    // below: ParseNode admits no empty node name and SplitAddress refuses empty text.
    auto text = [&transition](const char* key) {
        const auto found = transition.find(key);
        return found != transition.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    Transition parsed;
    const std::string from = text("from");
    // For "*" parsed.from stays null, which OnSignal takes as a match for whichever node is
    // current.
    if (from != "*") {
        parsed.from = FindNode(from);
        if (parsed.from == nullptr) {
            Warn(where + ": from: no node named '" + from + "'; skipped");
            return;
        }
    }
    parsed.to = FindNode(text("to"));
    if (parsed.to == nullptr) {
        Warn(where + ": to: no node named '" + text("to") + "'; skipped");
        return;
    }
    if (!SplitAddress(text("signal"), parsed.category, parsed.name)) {
        Warn(where + ": signal must be \"Category/Name\"; skipped");
        return;
    }
    _transitions.push_back(std::move(parsed));
}

void FlowGraph::Subscribe() {
    // One subscription per signal is enough, because OnSignal searches the whole transition list
    // by address. With two transitions on the same signal, a second subscription would run that
    // search twice and could move the flow twice for one raise.
    for (const Transition& transition : _transitions) {
        Signal& signal = _services.signals.Stream(transition.category, transition.name);
        bool known = false;
        for (const auto& [subscribed, id] : _subscriptions) {
            known = known || subscribed == &signal;
        }
        if (!known) {
            const SubscriptionId id = signal.Raised.Subscribe(
                [this, category = transition.category, name = transition.name] { OnSignal(category, name); });
            _subscriptions.emplace_back(&signal, id);
        }
    }
}

FlowNode* FlowGraph::FindNode(std::string_view name) const {
    for (const auto& node : _nodes) {
        if (node->Name() == name) {
            return node.get();
        }
    }
    return nullptr;
}

void FlowGraph::Start() {
    if (_running) {
        return;
    }
    _running = true;
    StateChanged.Invoke(true);
    // A StateChanged handler may already have stopped the graph or moved it to another node; the
    // start node is entered only if neither happened.
    if (_running && _active == nullptr) {
        Move(*_start);
    }
}

void FlowGraph::Stop() {
    if (!_running) {
        return;
    }
    // Moves still waiting are dropped, so the flow does not go on to them after the stop.
    _queued.clear();
    if (FlowNode* active = _active) {
        _active = nullptr;
        Exit(*active);
    }
    _running = false;
    StateChanged.Invoke(false);
}

// True means the move was accepted. If another move is under way, the node is only queued and is
// entered once the outer Move reaches it.
bool FlowGraph::MoveTo(std::string_view nodeName) {
    FlowNode* node = FindNode(nodeName);
    if (node == nullptr || !_running) {
        Log::Warning("FlowGraph", "MoveTo",
                     _source + ": " +
                         (node == nullptr ? "no node named '" + std::string(nodeName) + "'"
                                          : std::string("the graph is not running")));
        return false;
    }
    Move(*node);
    return true;
}

void FlowGraph::OnSignal(const std::string& category, const std::string& name) {
    if (!_running) {
        return;
    }
    // While a move is under way the node it goes to is the one that counts.
    FlowNode* current = !_queued.empty() ? _queued.back() : _active;
    // Returning at the first match means one raise asks for one move at most, even if later
    // transitions match too.
    for (const Transition& transition : _transitions) {
        if (transition.category == category && transition.name == name &&
            (transition.from == nullptr || transition.from == current)) {
            Move(*transition.to);
            return;
        }
    }
}

// A call made while a move is running only queues its target, and the outer call's loop carries it
// out. Say entering A shows a view that raises a signal leading to B: B is queued, A's remaining
// enter actions and its ActiveNodeChanged run, and then the loop exits A and enters B. Without
// this, B's actions would run in the middle of A's.
void FlowGraph::Move(FlowNode& target) {
    _queued.push_back(&target);
    if (_moving) {
        return;
    }
    _moving = true;
    // _running is tested on each pass, so a Stop from a handler ends the loop.
    while (!_queued.empty() && _running) {
        FlowNode* next = _queued.front();
        _queued.pop_front();
        // There is no old node on the first move after Start. A move to the node that is already
        // active does exit it and enter it again.
        if (FlowNode* old = _active) {
            Exit(*old);
        }
        // Set before Enter, so a signal raised by an enter action is matched against the new
        // node's transitions.
        _active = next;
        Enter(*next);
        ActiveNodeChanged.Invoke(*next);
    }
    // Exit actions run by a Stop inside the loop can still queue a target; it is discarded here
    // rather than left for a later run.
    _queued.clear();
    _moving = false;
}

void FlowGraph::Exit(FlowNode& node) {
    RunActions(node, node._onExit, "exit");
    Deliver(node, false);
}

void FlowGraph::Enter(FlowNode& node) {
    RunActions(node, node._onEnter, "enter");
    Deliver(node, true);
}

// Hides run before shows, so a view named in both lists is asked to show last. A view that is not
// found is logged and the remaining actions still run.
void FlowGraph::RunActions(const FlowNode& node, const FlowNode::Actions& actions, const char* when) {
    for (const ViewAddress& address : actions.hide) {
        if (!_services.views.Hide(address.category, address.name)) {
            Log::Warning("FlowGraph", "Move",
                         _source + ": " + when + " of '" + node.Name() + "': no view " + address.category +
                             "/" + address.name + " to hide");
        }
    }
    for (const ViewAddress& address : actions.show) {
        if (!_services.views.Show(address.category, address.name)) {
            Log::Warning("FlowGraph", "Move",
                         _source + ": " + when + " of '" + node.Name() + "': no view " + address.category +
                             "/" + address.name + " to show");
        }
    }
}

// The posted call can outlive the graph. _alive is owned by the graph alone, so the weak pointer
// expires with it and the node reference, which would dangle by then, is not used. Exit posts
// before Enter does, so Exited is queued ahead of Entered.
void FlowGraph::Deliver(FlowNode& node, bool entered) {
    std::weak_ptr<const char> alive = _alive;
    _services.loop.Post(FramePhase::EndOfFrame, [alive, &node, entered] {
        if (alive.expired()) {
            return;
        }
        (entered ? node.Entered : node.Exited).Invoke(node);
    });
}

}  // namespace platform
