// What a rendered sound measures: level, length, brightness, the pitch it follows, where its energy lies and how
// regularly it strikes. The shipped sounds are judged by these, in the tests and by the sound printer, since a test
// cannot listen.
#pragma once

#include "tests/engine/audio/Samples.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace Engine::Testing {

constexpr int FigureSampleRate = 44100;
constexpr std::size_t FrameSize = 2048;    // 46 ms: a semitone apart from about 350 Hz up, after interpolation finer
constexpr std::size_t FrameHop = 256;      // 5.8 ms between frames of an effect; music can take a coarser step
constexpr double LowBandTop = 250;         // hertz: bass and kick below
constexpr double MidBandTop = 2000;        // hertz: melody and chords below, sparkle and hiss above
constexpr double LowestPitchHertz = 200;   // a frame's pitch is looked for where tunes lie, so that a bass
constexpr double HighestPitchHertz = 2500; // beneath or a sparkle above does not take it over
constexpr double TonalPeakShare = 0.7;     // of the energy near a frame's strongest partial that lies in its peak
constexpr std::size_t PeakBins = 2;        // either side: a windowed sine's main lobe
constexpr std::size_t NearBins = 5;        // either side: the neighbourhood the peak must stand out from
constexpr double MiddleC = 261.6255653005986;

inline double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

inline double RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// In place, radix 2; the size must be a power of two. The products are written out by hand, on the same terms in the
// same order as std::complex takes them, so that the figures come out bit for bit alike: its own multiplication
// would also look for infinities, which no frame of samples holds, and costs many times as much in the unoptimised
// build the tests are made in. Each stage's turns are found once instead of again in every group of the stage.
inline void Fourier(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Real and imaginary parts side by side, as std::complex lays them out.
    double* const parts = reinterpret_cast<double*>(values.data());
    std::vector<double> turns(n);
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::size_t half = length / 2;
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        const double turnRe = turn.real();
        const double turnIm = turn.imag();
        turns[0] = 1;
        turns[1] = 0;
        for (std::size_t k = 1; k < half; ++k) {
            const double re = turns[2 * k - 2];
            const double im = turns[2 * k - 1];
            turns[2 * k] = re * turnRe - im * turnIm;
            turns[2 * k + 1] = re * turnIm + im * turnRe;
        }
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                double* const even = parts + 2 * (start + k);
                double* const odd = even + 2 * half;
                const double wRe = turns[2 * k];
                const double wIm = turns[2 * k + 1];
                const double oddRe = odd[0] * wRe - odd[1] * wIm;
                const double oddIm = odd[0] * wIm + odd[1] * wRe;
                odd[0] = even[0] - oddRe;
                odd[1] = even[1] - oddIm;
                even[0] += oddRe;
                even[1] += oddIm;
            }
        }
    }
}

// One window of the sound, starting at `start` samples.
struct Frame {
    double start = 0;    // seconds
    double level = 0;    // root mean square, of full scale
    double centroid = 0; // hertz: the brightness
    double low = 0;      // shares of the energy in each band, adding up to 1
    double mid = 0;
    double high = 0;
    double flux = 0;    // how much louder the spectrum grew since the frame before: strikes show as peaks
    bool tonal = false; // a clear strongest partial stands out
    double pitch = 0;   // semitones above middle C of that partial, when tonal
};

inline std::vector<Frame> FramesOf(std::span<const float> samples, std::size_t hop = FrameHop) {
    std::vector<Frame> frames;
    std::vector<double> window(FrameSize);
    for (std::size_t i = 0; i < FrameSize; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / FrameSize);
    std::vector<double> before(FrameSize / 2, 0.0);
    std::vector<std::complex<double>> values(FrameSize);
    const double binHertz = static_cast<double>(FigureSampleRate) / FrameSize;
    for (std::size_t start = 0; start < samples.size(); start += hop) {
        const std::size_t count = std::min(FrameSize, samples.size() - start);
        for (std::size_t i = 0; i < FrameSize; ++i)
            values[i] = i < count ? samples[start + i] * window[i] : 0.0;
        Fourier(values);
        Frame frame{.start = static_cast<double>(start) / FigureSampleRate,
                    .level = RootMeanSquare(samples.subspan(start, count))};
        double total = 0;
        double weighted = 0;
        std::size_t strongest = 0;
        std::vector<double> magnitude(FrameSize / 2);
        for (std::size_t bin = 1; bin < FrameSize / 2; ++bin) {
            magnitude[bin] = std::abs(values[bin]);
            const double energy = magnitude[bin] * magnitude[bin];
            const double hertz = static_cast<double>(bin) * binHertz;
            total += energy;
            weighted += energy * hertz;
            (hertz < LowBandTop ? frame.low : hertz < MidBandTop ? frame.mid : frame.high) += energy;
            frame.flux += std::max(0.0, magnitude[bin] - before[bin]);
            if (hertz >= LowestPitchHertz && hertz <= HighestPitchHertz && magnitude[bin] > magnitude[strongest])
                strongest = bin;
        }
        before = magnitude;
        if (total > 0) {
            frame.centroid = weighted / total;
            frame.low /= total;
            frame.mid /= total;
            frame.high /= total;
        }
        if (strongest > 1) {
            const double left = magnitude[strongest - 1];
            const double centre = magnitude[strongest];
            const double right = magnitude[strongest + 1];
            double peakEnergy = 0;
            double nearEnergy = 0;
            for (std::size_t bin = strongest > NearBins ? strongest - NearBins : 1;
                 bin <= std::min(strongest + NearBins, FrameSize / 2 - 1); ++bin) {
                const double energy = magnitude[bin] * magnitude[bin];
                nearEnergy += energy;
                if (bin + PeakBins >= strongest && bin <= strongest + PeakBins)
                    peakEnergy += energy;
            }
            frame.tonal = nearEnergy > 0 && peakEnergy / nearEnergy > TonalPeakShare;
            const double offset = 0.5 * (left - right) / (left - 2 * centre + right);
            const double hertz = (static_cast<double>(strongest) + offset) * binHertz;
            frame.pitch = 12 * std::log2(hertz / MiddleC);
        }
        frames.push_back(frame);
    }
    return frames;
}

// The brightness of the whole sound, each frame weighed by its energy.
inline double CentroidOf(const std::vector<Frame>& frames) {
    double energy = 0;
    double weighted = 0;
    for (const Frame& frame : frames) {
        energy += frame.level * frame.level;
        weighted += frame.level * frame.level * frame.centroid;
    }
    return energy > 0 ? weighted / energy : 0;
}

// The share of the frames louder than a hundredth of the loudest, the sound as heard, for which `holds` is true.
template <class Test>
double ShareOfHeardFrames(const std::vector<Frame>& frames, Test holds) {
    double loudest = 0;
    for (const Frame& frame : frames)
        loudest = std::max(loudest, frame.level);
    int heard = 0;
    int held = 0;
    for (const Frame& frame : frames) {
        if (frame.level > loudest / 100) {
            ++heard;
            held += holds(frame) ? 1 : 0;
        }
    }
    return heard ? static_cast<double>(held) / heard : 0;
}

// How much of the sound has a pitch.
inline double TonalShareOf(const std::vector<Frame>& frames) {
    return ShareOfHeardFrames(frames, [](const Frame& frame) { return frame.tonal; });
}

// The median pitch of the tonal frames in each of `slices` equal spans of the sound. A span without any takes the
// pitch of the nearest span before it that has one, or failing that after it; a sound without a pitch is all 0.
inline std::vector<double> PitchContourOf(const std::vector<Frame>& frames, std::size_t slices) {
    std::vector<double> contour(slices, 0.0);
    std::vector<bool> found(slices, false);
    for (std::size_t s = 0; s < slices; ++s) {
        std::vector<double> pitches;
        for (std::size_t f = s * frames.size() / slices; f < (s + 1) * frames.size() / slices; ++f)
            if (frames[f].tonal)
                pitches.push_back(frames[f].pitch);
        if (!pitches.empty()) {
            std::ranges::nth_element(pitches, pitches.begin() + static_cast<long>(pitches.size() / 2));
            contour[s] = pitches[pitches.size() / 2];
            found[s] = true;
        }
    }
    for (std::size_t s = 1; s < slices; ++s)
        if (!found[s] && found[s - 1]) {
            contour[s] = contour[s - 1];
            found[s] = true;
        }
    for (std::size_t s = slices - 1; s-- > 0;)
        if (!found[s] && found[s + 1]) {
            contour[s] = contour[s + 1];
            found[s] = true;
        }
    return contour;
}

// The level in each of `slices` equal spans, in decibels of full scale.
inline std::vector<double> LoudnessContourOf(const std::vector<Frame>& frames, std::size_t slices) {
    std::vector<double> contour(slices, 0.0);
    for (std::size_t s = 0; s < slices; ++s) {
        double sum = 0;
        std::size_t count = 0;
        for (std::size_t f = s * frames.size() / slices; f < (s + 1) * frames.size() / slices; ++f, ++count)
            sum += frames[f].level * frames[f].level;
        contour[s] = Decibels(count ? std::sqrt(sum / static_cast<double>(count)) : 0);
    }
    return contour;
}

// How strongly the strikes repeat every `period` seconds: the correlation of the onset strength with itself that
// far on, from 0 for strikes at random to 1 for strikes that repeat exactly.
inline double StrikeRegularityOf(const std::vector<Frame>& frames, double period, std::size_t hop = FrameHop) {
    std::vector<double> flux;
    for (const Frame& frame : frames)
        flux.push_back(frame.flux);
    const double mean = std::accumulate(flux.begin(), flux.end(), 0.0) / static_cast<double>(flux.size());
    for (double& value : flux)
        value -= mean;
    const auto lag = static_cast<std::size_t>(std::lround(period * FigureSampleRate / static_cast<double>(hop)));
    double together = 0;
    double alone = 0;
    for (std::size_t f = 0; f < flux.size(); ++f) {
        together += flux[f] * flux[(f + lag) % flux.size()];
        alone += flux[f] * flux[f];
    }
    return alone > 0 ? together / alone : 0;
}

// How much of the sound has at least `share` of its energy in a band: a bass line holds the low band through most
// of a loop, a kick only for its strikes.
inline double BandPresenceOf(const std::vector<Frame>& frames, double Frame::*band, double share) {
    return ShareOfHeardFrames(frames, [&](const Frame& frame) { return frame.*band >= share; });
}

// What tells one sound from another: its length, its brightness, and the pitch and loudness it follows over its
// own length.
struct Likeness {
    double seconds = 0;
    double centroid = 0;
    std::vector<double> pitch;    // semitones
    std::vector<double> loudness; // decibels
};

constexpr std::size_t LikenessSlices = 8;

inline Likeness LikenessOf(std::span<const float> samples) {
    const std::vector<Frame> frames = FramesOf(samples);
    return {.seconds = static_cast<double>(samples.size()) / FigureSampleRate,
            .centroid = CentroidOf(frames),
            .pitch = PitchContourOf(frames, LikenessSlices),
            .loudness = LoudnessContourOf(frames, LikenessSlices)};
}

// 0 for the same sound. Each of these alone makes 1: twice the length, twice the brightness, an octave apart all the
// way, or 20 dB apart all the way.
inline double Difference(const Likeness& a, const Likeness& b) {
    const double length = std::log2(a.seconds / b.seconds);
    const double brightness = std::log2(a.centroid / b.centroid);
    double pitch = 0;
    double loudness = 0;
    for (std::size_t s = 0; s < LikenessSlices; ++s) {
        pitch += std::pow((a.pitch[s] - b.pitch[s]) / 12, 2) / LikenessSlices;
        loudness += std::pow((a.loudness[s] - b.loudness[s]) / 20, 2) / LikenessSlices;
    }
    return std::sqrt(length * length + brightness * brightness + pitch + loudness);
}

} // namespace Engine::Testing
