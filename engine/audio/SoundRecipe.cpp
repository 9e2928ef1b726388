/*
 * Load reads a file and hands its text to Parse, which builds the recipe from the root down: the
 * whole sound's settings, then each voice with its notes. Numbers pass through one range check,
 * and the first mistake ends the reading. Several functions return nothing after Fail, so they
 * rely on it to throw. A loop's length is settled last, because its default depends on where the
 * notes end.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/resources/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

constexpr int BeatsPerBar = 4;
constexpr double LongestRecipeBeats = 4096; // about half an hour at 120 beats a minute: longer is a typing mistake
constexpr float HighestPitch = 60;          // semitones above middle C, past hearing
constexpr float LowestPitch = -60;

double Number(const Data& field, double low, double high) {
    const auto number = field.As<double>();
    // Both ends are allowed. The test is negated so that NaN, which fails every comparison, is
    // refused too.
    if (!(number >= low && number <= high))
        field.Fail(fmt::format("{} lies outside {} to {}", number, low, high));
    return number;
}

// `fallback` when the key is absent.
float Number(const Data& object, const char* key, float fallback, double low, double high) {
    return object.Has(key) ? static_cast<float>(Number(object[key], low, high)) : fallback;
}

void ExpectObject(const Data& field) {
    if (!field.IsObject())
        field.Fail("should be an object");
}

Envelope ReadEnvelope(const Data& field) {
    ExpectObject(field);
    Envelope envelope;
    // An absent key keeps the struct's default: {"attack": 0.01} still has a decay of 0.05.
    envelope.attack = Number(field, "attack", envelope.attack, 0, 10);
    envelope.decay = Number(field, "decay", envelope.decay, 0, 10);
    envelope.sustain = Number(field, "sustain", envelope.sustain, 0, 1);
    envelope.release = Number(field, "release", envelope.release, 0, 10);
    return envelope;
}

float ReadPitch(const Data& field) {
    if (field.IsText()) {
        const auto name = field.As<std::string>();
        if (const auto semitones = SemitonesOfNoteName(name))
            return *semitones;
        field.Fail(fmt::format("\"{}\" is not a note name like \"C5\", \"F#4\" or \"Bb3\"", name));
    }
    return static_cast<float>(Number(field, LowestPitch, HighestPitch));
}

SoundNote ReadNote(const Data& field) {
    if (!field.IsList())
        field.Fail("should be [start beat, length in beats, pitch] or the same with a volume");
    const std::vector<Data> items = field.Items();
    if (items.size() != 3 && items.size() != 4)
        field.Fail("should be [start beat, length in beats, pitch] or the same with a volume");
    return {
        .start = Number(items[0], 0, LongestRecipeBeats),
        .length = Number(items[1], 0, LongestRecipeBeats),
        .pitch = ReadPitch(items[2]),
        .volume = items.size() == 4 ? static_cast<float>(Number(items[3], 0, 1)) : 1.0f,
    };
}

Waveform ReadWaveform(const Data& field) {
    if (field.IsText()) {
        if (const auto waveform = EnumNamed<Waveform>(field.As<std::string>()))
            return *waveform;
        field.Fail(fmt::format("\"{}\" is not one of sine, triangle, square, saw, noise", field.As<std::string>()));
    }
    field.Fail("should be one of sine, triangle, square, saw, noise");
}

// A field that must be there.
Data Required(const Data& object, const char* key) {
    // Fail is called on the absent field, not on its parent, so the error names the key that is
    // needed.
    if (!object.Has(key))
        object[key].Fail("is missing");
    return object[key];
}

SoundVoice ReadVoice(const Data& field) {
    ExpectObject(field);
    SoundVoice voice;
    voice.waveform = ReadWaveform(Required(field, "wave"));
    voice.volume = Number(field, "volume", 1, 0, 1);
    if (field.Has("envelope"))
        voice.envelope = ReadEnvelope(field["envelope"]);
    if (field.Has("glide")) {
        const Data glide = field["glide"];
        ExpectObject(glide);
        // A glide needs both its keys, as a vibrato does; leaving out the whole object keeps the
        // zeros that mean no bend.
        voice.glideSemitones = static_cast<float>(Number(Required(glide, "by"), LowestPitch, HighestPitch));
        voice.glideSeconds = static_cast<float>(Number(Required(glide, "over"), 0, 60));
    }
    if (field.Has("vibrato")) {
        const Data vibrato = field["vibrato"];
        ExpectObject(vibrato);
        voice.vibratoHertz = static_cast<float>(Number(Required(vibrato, "rate"), 0, 50));
        voice.vibratoSemitones = static_cast<float>(Number(Required(vibrato, "depth"), 0, 12));
    }
    // The fallback is not range-checked, so an absent key can give 0, for no filter, though a
    // written cut-off must be at least 20.
    voice.lowPassHertz = Number(field, "lowPass", 0, 20, 20000);
    const Data notes = Required(field, "notes");
    for (const Data& note : notes.Items())
        voice.notes.push_back(ReadNote(note));
    if (voice.notes.empty())
        notes.Fail("has no notes");
    return voice;
}

// In beats, without the release. Notes may be listed in any order and voices overlap, so the
// latest end of all is sought.
double LastNoteEnd(const SoundRecipe& recipe) {
    double end = 0;
    for (const SoundVoice& voice : recipe.voices) {
        for (const SoundNote& note : voice.notes)
            end = std::max(end, note.start + note.length);
    }
    return end;
}

} // namespace

std::optional<float> SemitonesOfNoteName(std::string_view name) {
    // Semitones of C, D, E, F, G, A and B above the octave's C.
    constexpr std::array<int, 7> Steps{0, 2, 4, 5, 7, 9, 11};
    // Two characters are the least a name can have, a letter and a digit, which also makes name[1]
    // readable below. Small letters are refused.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    // The letters count from A but Steps from C, hence the shift by 5: A gives index 5 and 9
    // semitones, C wraps round to index 0.
    int semitones = Steps[(name[0] - 'A' + 5) % 7];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitones += name[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string_view octaveText = name.substr(at);
    const bool negative = !octaveText.empty() && octaveText[0] == '-';
    const std::string_view digits = octaveText.substr(negative ? 1 : 0);
    // Just one digit may remain, so "C#" and "C10" are refused and octaves run from -9 to 9.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9')
        return std::nullopt;
    const int octave = (negative ? -1 : 1) * (digits[0] - '0');
    // "Bb3" is 11 for B, less 1 for the flat, plus 12 * (3 - 4), which makes -2.
    return static_cast<float>(semitones + 12 * (octave - 4));
}

SoundRecipe SoundRecipe::Parse(std::string_view json, const std::string& source) {
    const Data root = Data::Parse(json, source);
    if (!root.IsObject())
        root.Fail("should be an object");
    SoundRecipe recipe;
    // The lower bound also keeps SecondsPerBeat from dividing by zero.
    recipe.tempo = Number(root, "tempo", 120, 10, 1000);
    recipe.volume = Number(root, "volume", 1, 0, 1);
    recipe.loop = root.Get<bool>("loop", false);
    const Data voices = Required(root, "voices");
    for (const Data& voice : voices.Items())
        recipe.voices.push_back(ReadVoice(voice));
    if (recipe.voices.empty())
        voices.Fail("has no voices");
    // A one-shot keeps loopBeats at 0, and its "length" is not even checked.
    if (recipe.loop) {
        // Needs the voices read above. Notes ending at beat 9 give ceil(9 / 4) = 3 bars, so 12
        // beats; an end at exactly 8 stays 8.
        const double wholeBars = std::ceil(LastNoteEnd(recipe) / BeatsPerBar) * BeatsPerBar;
        recipe.loopBeats = root.Has("length") ? Number(root["length"], 0, LongestRecipeBeats) : wholeBars;
        // Reached by a written length of 0, or without one when every note starts at 0 and has no
        // length.
        if (recipe.loopBeats <= 0)
            root.Fail("a loop needs a length of more than 0 beats");
    }
    return recipe;
}

SoundRecipe SoundRecipe::Load(const std::filesystem::path& file, const std::string& source) {
    // Binary mode hands Parse the file's bytes as they are, with no translation of line ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}: there is no sound recipe at {}", source, file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), source);
}

} // namespace Engine
