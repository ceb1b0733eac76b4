#pragma once
// The last actions of a monkey run, kept in fixed buffers so that a crash
// handler or a sanitizer's death callback can still print them, with the
// seed that repeats the run.
#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

class ActionLog {
public:
    static constexpr int kKept = 40;
    static constexpr int kWidth = 240;

    static ActionLog &instance()
    {
        static ActionLog log;
        return log;
    }

    void begin(quint64 seed, const char *what)
    {
        std::snprintf(m_header, sizeof m_header,
                      "monkey: %s, seed %llu (ZAVEVU_MONKEY_SEED=%llu repeats it)\n", what,
                      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        m_count = 0;
        // ZAVEVU_MONKEY_TRACE names a file that gets every action, to
        // compare two runs step by step.
        const QByteArray trace = qgetenv("ZAVEVU_MONKEY_TRACE");
        if (!m_trace && !trace.isEmpty())
            m_trace = std::fopen(trace.constData(), "w");
    }

    void record(long step, const QString &text)
    {
        char *slot = m_lines[m_count % kKept];
        const QByteArray utf8 = text.toUtf8();
        std::snprintf(slot, kWidth, "  #%ld %s\n", step, utf8.constData());
        ++m_count;
        if (m_trace)
            std::fputs(slot, m_trace);
    }

    // The header and the kept actions, oldest first.
    QString recent() const
    {
        QStringList out{QString::fromUtf8(m_header).trimmed(), QStringLiteral("last actions:")};
        forEachKept([&](const char *line) { out << QString::fromUtf8(line).trimmed(); });
        return out.join(QLatin1Char('\n'));
    }

    // Prints with write(2) only: safe enough inside a signal handler.
    void dump() const
    {
        writeAll(m_header);
        writeAll("monkey: last actions, oldest first:\n");
        forEachKept([](const char *line) { writeAll(line); });
    }

    // A crash or a sanitizer report ends the process before the test can
    // say anything; these hooks print the seed and the last actions first.
    // Under the sanitizers their own handlers report the crash, and their
    // death callback adds the actions.
    void installCrashReport()
    {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { instance().dump(); });
#else
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            struct sigaction act {};
            act.sa_handler = onSignal;
            sigemptyset(&act.sa_mask);
            act.sa_flags = SA_RESETHAND | SA_NODEFER;
            sigaction(sig, &act, &previous()[sig]);
        }
#endif
    }

private:
    template<typename F>
    void forEachKept(F f) const
    {
        const long first = m_count > kKept ? m_count - kKept : 0;
        for (long i = first; i < m_count; ++i)
            f(m_lines[i % kKept]);
    }

    static void writeAll(const char *text)
    {
        size_t left = std::strlen(text);
        while (left > 0) {
            const ssize_t n = ::write(STDERR_FILENO, text, left);
            if (n <= 0)
                return;
            text += n;
            left -= size_t(n);
        }
    }

    static struct sigaction *previous()
    {
        static struct sigaction saved[NSIG];
        return saved;
    }

    // Prints, then hands the signal to whoever had it before (Qt Test's own
    // handler, which names the test function).
    static void onSignal(int sig)
    {
        instance().dump();
        sigaction(sig, &previous()[sig], nullptr);
        raise(sig);
    }

    char m_header[200] = "monkey: not started\n";
    char m_lines[kKept][kWidth] = {};
    long m_count = 0;
    std::FILE *m_trace = nullptr;
};

} // namespace monkey
