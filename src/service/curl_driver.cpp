/*
 * Joins libcurl's multi-socket interface to a Qt event loop. While it works, libcurl reports the
 * sockets and the deadline it wants through onSocket() and onTimer(), which turn them into
 * notifiers and a timer. When one of these fires, act() passes the event back to libcurl, and
 * settle() then dispatches the replies marked dirty and reports the finished transfers. resume()
 * joins the same path at settle(). The replies are held as QPointer, so one deleted by a handler
 * is skipped.
 */
#include "service/curl_driver.h"

#include "service/transport_reply.h"

#include <QSocketNotifier>
#include <QTimer>

#include <mutex>
#include <utility>

namespace klarvis {

CurlDriver::CurlDriver(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // libcurl's global set-up has to come before its other calls and once per process, however
    // many drivers are built.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlDriver::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlDriver::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer->setSingleShot(true);
    // CURL_SOCKET_TIMEOUT tells libcurl that its deadline passed, not that a socket is ready. New
    // transfers depend on it: adding a handle makes libcurl ask for a timer, and this wake-up
    // starts the work.
    connect(m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlDriver::~CurlDriver()
{
    curl_multi_cleanup(m_multi);
}

bool CurlDriver::add(CURL* easy)
{
    return m_multi && curl_multi_add_handle(m_multi, easy) == CURLM_OK;
}

void CurlDriver::remove(CURL* easy)
{
    curl_multi_remove_handle(m_multi, easy);
}

void CurlDriver::resume(CURL* easy)
{
    // Unpausing may deliver held-back data inside this very call, with no socket event to follow,
    // so settle() has to run here.
    curl_easy_pause(easy, CURLPAUSE_CONT);
    settle();
}

const QByteArray& CurlDriver::caBundle(const QList<QSslCertificate>& certificates)
{
    if (certificates != m_caSource || (m_caPem.isEmpty() && !certificates.isEmpty())) {
        m_caSource = certificates;
        m_caPem.clear();
        for (const QSslCertificate& certificate : certificates)
            m_caPem += certificate.toPem();
    }
    return m_caPem;
}

int CurlDriver::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlDriver*>(self)->watch(socket, what);
    return 0;
}

int CurlDriver::onTimer(CURLM*, long timeoutMs, void* self)
{
    auto* driver = static_cast<CurlDriver*>(self);
    // A negative time means that no timer is wanted. Longer waits are cut to one day, 86,400,000
    // ms, which fits the int that QTimer takes.
    if (timeoutMs < 0)
        driver->m_timer->stop();
    else
        driver->m_timer->start(static_cast<int>(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

void CurlDriver::release(QSocketNotifier*& notifier)
{
    if (!notifier)
        return;
    // It may be the one whose signal is running now.
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}

void CurlDriver::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        auto found = m_watches.find(socket);
        if (found != m_watches.end()) {
            release(found->read);
            release(found->write);
            m_watches.erase(found);
        }
        return;
    }
    Watch& entry = m_watches[socket];
    if ((what & CURL_POLL_IN) && !entry.read) {
        entry.read = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(entry.read, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_IN); });
    }
    if ((what & CURL_POLL_OUT) && !entry.write) {
        entry.write = new QSocketNotifier(socket, QSocketNotifier::Write, this);
        connect(entry.write, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    // `what` is the whole new interest, not an addition to the old one: going from CURL_POLL_INOUT
    // to CURL_POLL_OUT switches the read notifier off but keeps it for later use.
    if (entry.read)
        entry.read->setEnabled(what & CURL_POLL_IN);
    if (entry.write)
        entry.write->setEnabled(what & CURL_POLL_OUT);
}

void CurlDriver::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    settle();
}

void CurlDriver::markDirty(TransportReply* reply)
{
    for (const QPointer<TransportReply>& each : std::as_const(m_dirty)) {
        if (each == reply)
            return;
    }
    m_dirty.append(reply);
}

void CurlDriver::settle()
{
    // A handler that runs an event loop of its own may bring a second call: the first goes on.
    if (m_settling)
        return;
    m_settling = true;
    for (;;) {
        // The list is taken out before the loop because dispatch() may mark replies again; those
        // wait for the next round.
        const QList<QPointer<TransportReply>> dirty = std::exchange(m_dirty, {});
        for (const QPointer<TransportReply>& reply : dirty) {
            if (reply)
                reply->dispatch();
        }
        bool ended = false;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Handle and result are copied first, since the message is no longer valid once its
            // handle leaves the multi handle.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            char* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            ended = true;
            if (owner)
                reinterpret_cast<TransportReply*>(owner)->transferDone(code);
            else
                remove(easy);
        }
        // Handlers run for an ended transfer may have caused more work, so another round follows
        // until one ends no transfer and leaves nothing marked.
        if (!ended && m_dirty.isEmpty())
            break;
    }
    m_settling = false;
}

} // namespace klarvis
