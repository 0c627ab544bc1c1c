/*
 * Puts the game's own scene on stage with the test as its server. The constructor loads the texts,
 * enters the scene and connects the game to the loopback peer. From then on the test decides when
 * time passes, as receive() and pass() step the director frame by frame.
 */
#include "support/ConnectedGame.h"

#include "core/Game.h"
#include "core/Utf8String.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "net/Connecter.h"

namespace tavik {
namespace {

constexpr float kFrame = 0.025f;

Node* findVisible(Node* node, std::string_view description) {
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node->isVisible()) {
        return nullptr;
    }
    if (node->describe() == description) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findVisible(child, description)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

ConnectedGame::ConnectedGame() {
    assets::setFolders({assets::builtPackFolder()});
    CUtf8String::Get()->Load(CUtf8String::kAccountFile);
    director().replaceScene(&scene());
    scene().scheduleUpdate();
    director().step(0);

    // Entering the stage has tried to reach a game server, though none is chosen.
    scene().clearScreens();
    CGame::Get()->GetConnecter()->SetNetState(true);
    server.connect(*CGame::Get()->GetConnecter());
}

ConnectedGame::~ConnectedGame() {
    // The connecter, the data and the scene outlive this fixture, so they are cleared for the next
    // test.
    CGame::Get()->GetConnecter()->StopNetwork();
    CGame::Get()->clearData();
    scene().clearScreens();
    director().shutDown();
}

CPackage ConnectedGame::reply(Reply id) {
    return CPackage(CPackage::kReplyCapacity).pushHead(id);
}

void ConnectedGame::receive(const Bytes& message) {
    server.write(message);
    pass(kFrame);
}

void ConnectedGame::pass(float seconds) {
    // Rounding makes 0.1 seconds 4 frames even if the division comes out just under 4. Less than
    // half a frame runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        director().step(kFrame);
    }
}

void ConnectedGame::tap(Point point) {
    touches().began(point);
    touches().ended(point);
}

Node* ConnectedGame::shown(std::string_view textOrPicture) {
    return findVisible(&scene(), textOrPicture);
}

}  // namespace tavik
