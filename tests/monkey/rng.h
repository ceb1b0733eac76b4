#pragma once
// A small random source with a fixed algorithm (SplitMix64), so that one seed
// gives the same run with any compiler and standard library.
#include <QtGlobal>

namespace monkey {

class Rng {
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 <= result < bound; bound > 0.
    int below(int bound) { return int(next() % quint64(bound)); }

    // True with the given chance in percent.
    bool percent(int chance) { return below(100) < chance; }

    template<typename List>
    auto pick(const List &list) -> decltype(list.at(0)) { return list.at(below(int(list.size()))); }

private:
    quint64 m_state;
};

} // namespace monkey
