#include "content/randomsource.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstdint>
#include <random>

namespace talven {

namespace {

// One generator for the whole run, seeded once from the system's entropy
// source. Re-seeding before every draw would make draws taken in the same
// instant equal.
class SystemRandomSource : public RandomSource {
public:
    SystemRandomSource() : generator_(QRandomGenerator::system()->generate()) {}
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};

// The top 53 bits of each value as the fraction: exact in a double.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(quint32 seed) : engine_(seed) {}
    // Seeded through a seed sequence, whose mixing the standard fixes too.
    explicit SeededRandomSource(std::seed_seq &seeds) : engine_(seeds) {}
    double next() override
    {
        constexpr int fractionBits = 53;
        constexpr double scale = 1.0 / static_cast<double>(std::uint64_t{1} << fractionBits);
        return static_cast<double>(engine_() >> (64 - fractionBits)) * scale;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace

std::unique_ptr<RandomSource> makeSystemRandomSource()
{
    return std::make_unique<SystemRandomSource>();
}

std::unique_ptr<RandomSource> makeSeededRandomSource(quint32 seed)
{
    return std::make_unique<SeededRandomSource>(seed);
}

std::unique_ptr<RandomSource> makeSeededRandomSource(quint32 seed, quint32 stream)
{
    std::seed_seq seeds{seed, stream};
    return std::make_unique<SeededRandomSource>(seeds);
}

int drawInRange(RandomSource &source, int lowest, int highest)
{
    const double r = source.next();
    const int value =
        static_cast<int>(std::floor((highest - lowest + 1) * r + static_cast<double>(lowest)));
    // r is always below 1, but for r just below 1 the sum can round up to
    // highest + 1 (1 - 2^-53 with 41..89 gives 90), which would be one past
    // the range; such a draw belongs to the highest value.
    return value > highest ? highest : value;
}

}  // namespace talven
