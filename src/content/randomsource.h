#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace talven {

// Source of r with 0 <= r < 1 for every draw of the drill. The series owns
// one; tests hand in a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A proper generator, seeded once from the system, so draws in quick
// succession are independent.
std::unique_ptr<RandomSource> makeSystemRandomSource();

// A seed is a 32-bit unsigned number: from 0 to this. The worksheet's --seed
// and the drill's TALVEN_SEED take it in the same range.
inline constexpr qint64 highestSeed = 4294967295;

// The standard Mersenne Twister (64 bits) seeded with `seed`: the same draws
// for a seed on every machine and with every library. The worksheet draws
// its items with it, and the drill when asked to (TALVEN_SEED).
std::unique_ptr<RandomSource> makeSeededRandomSource(quint32 seed);
// The same generator seeded with `seed` and `stream` through a seed
// sequence: draws of their own for each stream, apart from those of the
// seed alone (a worksheet's example beside its items).
std::unique_ptr<RandomSource> makeSeededRandomSource(quint32 seed, quint32 stream);

// floor((highest - lowest + 1) * r + lowest): every whole number from lowest
// to highest inclusive, with equal chance. An r so close to 1 that the sum
// rounds up past highest gives highest.
int drawInRange(RandomSource &source, int lowest, int highest);

}  // namespace talven
