#include "core/fontdatabaseload.h"

#include <QFontDatabase>
#include <QStringList>

#include <atomic>

#ifdef ZAVEVU_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zavevu {

namespace {
std::atomic<bool> g_loading{false};
std::mutex g_doneMutex;
std::condition_variable g_done;

void loaded()
{
    {
        const std::lock_guard lock(g_doneMutex);
        g_loading = false;
    }
    g_done.notify_all();
}
} // namespace

FontDatabaseLoad::FontDatabaseLoad()
{
    g_loading = true;
    m_thread = std::thread([this] {
#ifdef ZAVEVU_HAVE_FONTCONFIG
        // Safe on any thread: had Qt asked first, the second of two loaded
        // configurations would be dropped.
        FcInit();
#endif
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_applicationReady || m_finishing; });
        const bool listFonts = m_applicationReady && !m_finishing;
        lock.unlock();
        // Qt's font database locks itself for every thread.
        if (listFonts)
            QFontDatabase::families();
        loaded();
    });
}

FontDatabaseLoad::~FontDatabaseLoad() { finish(); }

void FontDatabaseLoad::applicationReady()
{
    {
        const std::lock_guard lock(m_mutex);
        m_applicationReady = true;
    }
    m_wake.notify_one();
}

void FontDatabaseLoad::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

bool FontDatabaseLoad::ready() { return !g_loading; }

void FontDatabaseLoad::waitUntilReady()
{
    std::unique_lock lock(g_doneMutex);
    g_done.wait(lock, [] { return !g_loading; });
}

} // namespace zavevu
