#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Layer.h"

namespace tavik {

// Hands the one touch to its handlers: the lowest priority number first, and among equals the last registered.
// Changes made during a dispatch apply after it. A handler goes when its node goes.
class TouchDispatcher {
public:
    // Registering again keeps the first registration.
    void add(Node* node, Code priority, bool swallow);
    void remove(Node* node);
    // Does nothing for a node that is not registered.
    void setPriority(Node* node, Code priority);
    bool contains(const Node* node) const;

    // While off, no touch begins. Switching off cancels the touch in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    void began(Point location);
    void moved(Point location);
    void ended(Point location);
    void cancelled();
    // Cancels the touch in progress for every claimant but this one.
    void steal(Node* node);

private:
    struct Handler {
        Weak<Node> node;
        int priority;
        bool swallow;
        bool claimed = false;
    };

    void change(std::function<void()> edit);
    void insert(Handler handler);
    void dispatch(const std::function<void()>& deliver);
    void tellClaimants(void (Node::*event)(const Touch&), bool last);

    std::vector<Handler> m_handlers;
    std::vector<std::function<void()>> m_pending;
    Touch m_touch;
    bool m_down = false;
    bool m_dispatching = false;
    bool m_enabled = true;
};

TouchDispatcher& touches();

enum class Key { Back, Menu };

// Sends the back and menu keys to every layer on stage that enabled keys; while a dialog stands over the game, to
// the newest dialog alone.
class KeyDispatcher {
public:
    void add(Layer* layer);
    void remove(Layer* layer);
    void press(Key key);

private:
    std::vector<Weak<Layer>> m_layers;
};

KeyDispatcher& keys();

// A receiver of typed text. One is attached at a time; while one is, the keyboard is open.
class TextInputClient {
public:
    virtual ~TextInputClient();

    virtual bool attachWithIME();
    // Does nothing, and gives false, for a client that is not attached.
    virtual bool detachWithIME();
    virtual bool canAttachWithIME() { return true; }
    virtual bool canDetachWithIME() { return true; }
    // Committed UTF-8 text; Return arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

namespace keyboard {
bool isOpen();
void type(std::string_view text);
void backspace();
}  // namespace keyboard

}  // namespace tavik
