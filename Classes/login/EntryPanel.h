#pragma once

#include <vector>

#include "login/LoginBaseLayer.h"
#include "widgets/Button.h"

namespace tavik {

struct SERVERMSG;

/// A panel from which the player enters a game server. The first one of the process waits behind a cover until the
/// host's version check lets the game start.
class EntryPanel : public CLoginBaseLayer {
public:
    bool init() override;
    /// Polls the version check.
    void update(float seconds) override;

    /// Whether the server is there and open. A closed one says so.
    static bool admits(const SERVERMSG* server);

protected:
    /// Unseen itself; it carries all that the panel shows.
    Node* container() const { return m_container; }
    /// Adds a button that is disabled while the version check runs.
    void addButton(const ButtonLook& look, Point position, OnClick onClick, std::optional<std::string> caption = {});
    /// Pops the container in, now or once the version check allows.
    void appear();

    static void enter(const SERVERMSG& server);
    /// Enters as the platform's account. Nothing leads here.
    static void _delayToStartGame();

private:
    void addCover();
    void disableButtons(bool disabled);

    Ref<Node> m_container;
    std::vector<Ref<CCButton>> m_buttons;
};

}  // namespace tavik
