/*
 * Puts the request id at the head of a package before its fields, and later passes the finished
 * package to the game's connecter.
 */
#include "net/Request.h"

#include "core/Game.h"
#include "net/Connecter.h"
#include "widgets/ProcessLayer.h"

namespace tavik {

RequestBuilder::RequestBuilder(Request id, std::uint16_t capacity) : m_package(capacity) {
    m_package.pushHead(id);
}

void RequestBuilder::send() const {
    CGame::Get()->GetConnecter()->Send(m_package);
}

void RequestBuilder::sendAndWait() const {
    send();
    CProcessLayer::instance();
}

}  // namespace tavik
