/*
 * Passes touches, keys and typed text to the objects that asked for them. One touch is followed at
 * a time: began offers it to the handlers in order of priority, and those that claim it get the
 * later events. Changes to the handler list made during a delivery wait in m_pending until it is
 * over. Keys go to one dialog in the overlay or else to the layers on stage, and text goes to the
 * single attached client. HoldAncestry keeps receivers alive while their callbacks run.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"
#include "engine/Lasting.h"

namespace tavik {
namespace {

// Not owned. The client's destructor clears it, so it does not outlive the client.
TextInputClient* g_attachedClient = nullptr;

}  // namespace

// A node that is already registered keeps its old priority and swallow flag; to change them it
// must be removed first or go through setPriority. The node is tested when the edit runs, as it
// may be gone by then.
void TouchDispatcher::add(Node* node, Code priority, bool swallow) {
    change([this, handler = Handler{node, priority.value, swallow}] {
        if (handler.node && !contains(handler.node)) {
            insert(handler);
        }
    });
}

// Entries whose node no longer exists are swept out along the way.
void TouchDispatcher::remove(Node* node) {
    change([this, gone = Weak(node)] {
        std::erase_if(m_handlers, [&](const Handler& handler) { return !handler.node || handler.node == gone; });
    });
}

void TouchDispatcher::setPriority(Node* node, Code priority) {
    change([this, changed = Weak(node), priority] {
        const auto found = std::ranges::find_if(m_handlers, [&](const Handler& h) { return h.node == changed; });
        if (changed && found != m_handlers.end() && found->priority != priority.value) {
            // The entry is taken out and inserted again because its place in the list is its
            // priority. The copy carries the claim along, so a touch in progress is not lost.
            Handler handler = *found;
            handler.priority = priority.value;
            m_handlers.erase(found);
            insert(handler);
        }
    });
}

bool TouchDispatcher::contains(const Node* node) const {
    return std::ranges::any_of(m_handlers, [node](const Handler& handler) { return handler.node == node; });
}

void TouchDispatcher::setEnabled(bool enabled) {
    // This takes effect at once, but during a delivery the cancelling waits for its end.
    m_enabled = enabled;
    if (!enabled) {
        change([this] { cancelled(); });
    }
}

// Deliveries loop over m_handlers and hold references into it, which an insertion or removal in
// the middle would break.
void TouchDispatcher::change(std::function<void()> edit) {
    if (m_dispatching) {
        m_pending.push_back(std::move(edit));
    } else {
        edit();
    }
}

void TouchDispatcher::insert(Handler handler) {
    // Lower numbers come first, and among equals the newest does: adding priority 0 to a list of
    // -128 and 0 puts it between the two.
    const auto before = std::ranges::lower_bound(m_handlers, handler.priority, {}, &Handler::priority);
    m_handlers.insert(before, std::move(handler));
}

void TouchDispatcher::dispatch(const std::function<void()>& deliver) {
    m_dispatching = true;
    deliver();
    m_dispatching = false;
    // The edits are swapped out first because one of them may start a delivery of its own, which
    // uses m_pending again.
    for (const auto& edit : std::exchange(m_pending, {})) {
        edit();
    }
}

void TouchDispatcher::began(Point location) {
    // A touch that is still down is cancelled before the new one replaces it.
    cancelled();
    if (!m_enabled) {
        return;
    }
    m_down = true;
    m_touch = {location, location, location};
    dispatch([this] {
        for (Handler& handler : m_handlers) {
            const HoldAncestry hold(handler.node);
            handler.claimed = handler.node && handler.node->ccTouchBegan(m_touch);
            // A claim without swallowing lets the handlers further back be asked too, so several
            // can follow the same touch.
            if (handler.claimed && handler.swallow) {
                break;
            }
        }
    });
}

void TouchDispatcher::moved(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    tellClaimants(&Node::ccTouchMoved, false);
}

void TouchDispatcher::ended(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    tellClaimants(&Node::ccTouchEnded, true);
}

void TouchDispatcher::cancelled() {
    tellClaimants(&Node::ccTouchCancelled, true);
}

// Takes the touch from every other claimant and cancels it for them. The thief gains no claim
// here; it only keeps one it already has. Called from within a touch callback, it acts once that
// event has been delivered.
void TouchDispatcher::steal(Node* node) {
    const auto cancelOthers = [this, thief = Weak(node)] {
        for (Handler& handler : m_handlers) {
            // The claim is cleared before the callback, so no claimant is cancelled twice.
            if (handler.node && handler.node != thief && std::exchange(handler.claimed, false)) {
                const HoldAncestry hold(handler.node);
                handler.node->ccTouchCancelled(m_touch);
            }
        }
    };
    change([this, cancelOthers] { dispatch(cancelOthers); });
}

// With last set, the touch is over before anyone is told: m_down and the claims are cleared first,
// and a later move or end finds nothing to do.
void TouchDispatcher::tellClaimants(void (Node::*event)(const Touch&), bool last) {
    if (!m_down) {
        return;
    }
    m_down = !last;
    dispatch([&] {
        // All are held first: an early claimant may remove the screen that a later one belongs to.
        std::vector<Node*> claimants;
        std::vector<HoldAncestry> holds;
        for (Handler& handler : m_handlers) {
            if (handler.claimed && handler.node) {
                claimants.push_back(handler.node);
                holds.emplace_back(handler.node);
            }
            handler.claimed = handler.claimed && !last;
        }
        for (Node* claimant : claimants) {
            (claimant->*event)(m_touch);
        }
    });
}

TouchDispatcher& touches() {
    return lasting<TouchDispatcher>();
}

void KeyDispatcher::add(Layer* layer) {
    // Removing first prevents a double entry and moves the layer to the newest place, which
    // decides between several dialogs.
    remove(layer);
    m_layers.emplace_back(layer);
}

void KeyDispatcher::remove(Layer* layer) {
    std::erase_if(m_layers, [layer](const Layer* other) { return !other || other == layer; });
}

namespace {

bool isOverTheGame(const Node* node) {
    while (node && node != &director().overlay()) {
        node = node->getParent();
    }
    return node != nullptr;
}

}  // namespace

void KeyDispatcher::press(Key key) {
    const auto deliver = [key](Layer* layer) {
        const HoldAncestry hold(layer);
        key == Key::Back ? layer->keyBackClicked() : layer->keyMenuClicked();
    };
    // A dialog over the game takes the keys alone, as a platform's dialog does; of several, the newest, which stands
    // on top, so that one press never answers a dialog that the player has not yet seen.
    for (auto dialog = m_layers.rbegin(); dialog != m_layers.rend(); ++dialog) {
        if (*dialog && (*dialog)->isOnStage() && isOverTheGame(dialog->get())) {
            return deliver(dialog->get());
        }
    }
    // The loop runs over a copy, as a layer may add or remove layers while it handles the key.
    for (const auto layers = m_layers; Layer * layer : layers) {
        if (layer && layer->isOnStage()) {
            deliver(layer);
        }
    }
}

KeyDispatcher& keys() {
    return lasting<KeyDispatcher>();
}

TextInputClient::~TextInputClient() {
    if (g_attachedClient == this) {
        g_attachedClient = nullptr;
    }
}

// The current client must agree to let go and the new one to take over. A refusal by either leaves
// everything as it was.
bool TextInputClient::attachWithIME() {
    if (g_attachedClient == this) {
        return true;
    }
    if ((g_attachedClient && !g_attachedClient->canDetachWithIME()) || !canAttachWithIME()) {
        return false;
    }
    g_attachedClient = this;
    return true;
}

bool TextInputClient::detachWithIME() {
    if (g_attachedClient != this || !canDetachWithIME()) {
        return false;
    }
    g_attachedClient = nullptr;
    return true;
}

bool keyboard::isOpen() {
    return g_attachedClient != nullptr;
}

void keyboard::type(std::string_view text) {
    if (g_attachedClient) {
        // A client that is not a node gives null here, and then nothing is held.
        const HoldAncestry hold(dynamic_cast<Node*>(g_attachedClient));
        g_attachedClient->insertText(text);
    }
}

void keyboard::backspace() {
    if (g_attachedClient) {
        const HoldAncestry hold(dynamic_cast<Node*>(g_attachedClient));
        g_attachedClient->deleteBackward();
    }
}

}  // namespace tavik
