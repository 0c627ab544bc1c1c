/*
 * A background thread reads messages from one TCP socket into a queue, and the main thread takes
 * them out through Update, which passes them to AnalysisPackage. Connect and Close swap the socket
 * and signal m_changed, on which the thread sleeps while no connection is open, so StartNetwork
 * may run before or after Connect. m_mutex guards the queue, the traffic figures and the running
 * flag between the two threads.
 */
#include "net/Connector.h"

#include "engine/Log.h"
#include "engine/ThreadName.h"
#include "host/Host.h"

namespace tavik {

// The thread works on this object's members, so it must be joined before they are destroyed;
// destroying a joinable std::thread would end the program.
IConnector::~IConnector() {
    StopNetwork();
}

void IConnector::AnalysisPackage(CPackage&) {}

bool IConnector::Connect(const std::string& address, std::uint16_t port, ConnectMode mode) {
    // The old connection goes first, so a failed attempt leaves none at all.
    Close();
    std::string why;
    std::shared_ptr<Socket> socket = Socket::connect(address, port, mode, &why);
    if (!socket) {
        logLine("cannot reach the server at \"", outside(address), "\" port ", port, ": ", why);
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_traffic = {.localPort = socket->localPort(), .open = true};
    m_socket = std::move(socket);
    m_changed.notify_all();
    return true;
}

bool IConnector::ConnectRN(const std::string& hostName, std::uint16_t port, ConnectMode mode) {
    const std::optional<std::string> address = Socket::resolve(hostName);
    return address && Connect(*address, port, mode);
}

void IConnector::Close() {
    const std::lock_guard lock(m_mutex);
    if (m_socket) {
        // The receive thread may hold its own reference during a read, so resetting the pointer
        // alone would not close the socket under it.
        m_socket->shutDown();
    }
    m_socket.reset();
    m_traffic = {};
    m_changed.notify_all();
}

bool IConnector::Send(const CPackage& package) {
    // Only this thread replaces the socket, so a write that blocks need not hold up the receiver.
    if (!m_socket || !m_socket->send(package.bytes())) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_traffic.bytesSent += package.bytes().size();
    return true;
}

void IConnector::StartNetwork() {
    if (!m_thread.joinable()) {
        m_running = true;
        m_thread = std::thread(&IConnector::receiveMessages, this);
    }
}

void IConnector::StopNetwork() {
    {
        // The flag changes under the lock so that the thread cannot miss it between testing its
        // condition and falling asleep. The lock ends before Close, which takes the same
        // non-recursive mutex.
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }
    Close();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

CPackage IConnector::Recv(const Socket& socket) {
    CPackage message(CPackage::kReplyCapacity);
    message.setReceived(socket.receive({message.buff(), message.size()}));
    return message;
}

void IConnector::receiveMessages() {
    nameThisThread("tavik-receive");
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_running || m_traffic.open; });
        if (!m_running) {
            return;
        }
        const std::shared_ptr<Socket> socket = m_socket;
        lock.unlock();
        CPackage message = Recv(*socket);
        lock.lock();
        // A Close or Connect during the unlocked read has changed m_socket, and the late message
        // is then dropped.
        if (socket == m_socket) {
            m_traffic.bytesReceived += message.bytes().size();
            m_traffic.open = !message.bytes().empty();
            // An empty message skips this limit, so the closing marker is queued even behind 1024
            // others.
            if (m_traffic.open && m_requestQueue.size() >= kLongestQueue) {
                m_traffic.open = false;
                m_requestQueue.clear();
                message = CPackage::received({});
            }
            m_requestQueue.push_back(std::move(message));
            m_changed.notify_all();
        }
    }
}

void IConnector::Update(float) {
    // An unset limit does not equal 0, so it lets messages through.
    if (m_handover == 0U) {
        return;
    }
    if (std::optional<CPackage> message = GetNetPackage()) {
        if (m_handover) {
            // Counted before the handler runs, so a new limit set by the handler is not reduced by
            // this message.
            --*m_handover;
        }
        AnalysisPackage(*message);
    }
}

std::optional<CPackage> IConnector::GetNetPackage() {
    const std::lock_guard lock(m_mutex);
    if (m_requestQueue.empty()) {
        return std::nullopt;
    }
    CPackage oldest = std::move(m_requestQueue.front());
    m_requestQueue.pop_front();
    return oldest;
}

std::optional<CPackage> IConnector::peekNetPackage() const {
    const std::lock_guard lock(m_mutex);
    return m_requestQueue.empty() ? std::nullopt : std::optional(m_requestQueue.front());
}

void IConnector::clearQueue() {
    const std::lock_guard lock(m_mutex);
    m_requestQueue.clear();
}

std::optional<std::string> IConnector::GetSign() {
    constexpr std::size_t kLongestSign = 254;
    const std::string sign = host().getLocalMacAddress().value_or("").substr(0, kLongestSign);
    return sign.empty() ? std::nullopt : std::optional(sign);
}

IConnector::Traffic IConnector::traffic() const {
    const std::lock_guard lock(m_mutex);
    return m_traffic;
}

std::size_t IConnector::queueLength() const {
    const std::lock_guard lock(m_mutex);
    return m_requestQueue.size();
}

bool IConnector::waitForBytes(std::size_t totalBytes, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // An ended connection also gives true, even with fewer bytes than asked for.
    return m_changed.wait_for(lock, timeout, [&] { return m_traffic.bytesReceived >= totalBytes || !m_traffic.open; });
}

}  // namespace tavik
