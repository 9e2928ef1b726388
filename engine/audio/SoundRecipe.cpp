#include "engine/audio/SoundRecipe.h"

#include "engine/resources/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

using Json = nlohmann::json;

constexpr int BeatsPerBar = 4;
constexpr double LongestRecipeBeats = 4096; // about half an hour at 120 beats a minute: longer is a typing mistake
constexpr float HighestPitch = 60;          // semitones above middle C, past hearing
constexpr float LowestPitch = -60;

constexpr std::array WaveformNames{"sine", "triangle", "square", "saw", "noise"};

// A value in the recipe together with where it lies, so each complaint can name its field.
class Field {
public:
    Field(const Json& value, const std::string& source, std::string path)
        : value(value), source(source), path(std::move(path)) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}: {}: {}", source, path.empty() ? "recipe" : path, problem));
    }

    bool Has(const char* key) const { return value.is_object() && value.contains(key) && !value[key].is_null(); }

    Field operator[](const char* key) const {
        if (!Has(key))
            Fail(fmt::format("needs \"{}\"", key));
        return Field(value[key], source, path.empty() ? key : fmt::format("{}.{}", path, key));
    }

    Field Item(std::size_t index) const {
        return Field(value[index], source, fmt::format("{}[{}]", path, index));
    }

    std::size_t Size() const {
        if (!value.is_array())
            Fail("should be a list");
        return value.size();
    }

    const Json& Value() const { return value; }

    double Number(double low, double high) const {
        if (!value.is_number())
            Fail(fmt::format("should be a number, not {}", value.dump()));
        const double number = value.get<double>();
        if (!(number >= low && number <= high))
            Fail(fmt::format("{} lies outside {} to {}", number, low, high));
        return number;
    }

    // `fallback` when the key is absent.
    double Number(const char* key, double fallback, double low, double high) const {
        return Has(key) ? (*this)[key].Number(low, high) : fallback;
    }

    float Float(const char* key, float fallback, double low, double high) const {
        return static_cast<float>(Number(key, fallback, low, high));
    }

    void ExpectObject() const {
        if (!value.is_object())
            Fail("should be an object");
    }

private:
    const Json& value;
    const std::string& source;
    std::string path;
};

Envelope ReadEnvelope(const Field& field) {
    field.ExpectObject();
    Envelope envelope;
    envelope.attack = field.Float("attack", envelope.attack, 0, 10);
    envelope.decay = field.Float("decay", envelope.decay, 0, 10);
    envelope.sustain = field.Float("sustain", envelope.sustain, 0, 1);
    envelope.release = field.Float("release", envelope.release, 0, 10);
    return envelope;
}

float ReadPitch(const Field& field) {
    if (field.Value().is_string()) {
        const auto name = field.Value().get<std::string>();
        if (const auto semitones = SemitonesOfNoteName(name))
            return *semitones;
        field.Fail(fmt::format("\"{}\" is not a note name like \"C5\", \"F#4\" or \"Bb3\"", name));
    }
    return static_cast<float>(field.Number(LowestPitch, HighestPitch));
}

SoundNote ReadNote(const Field& field) {
    const std::size_t size = field.Size();
    if (size != 3 && size != 4)
        field.Fail("should be [start beat, length in beats, pitch] or the same with a volume");
    return {
        .start = field.Item(0).Number(0, LongestRecipeBeats),
        .length = field.Item(1).Number(0, LongestRecipeBeats),
        .pitch = ReadPitch(field.Item(2)),
        .volume = size == 4 ? static_cast<float>(field.Item(3).Number(0, 1)) : 1.0f,
    };
}

Waveform ReadWaveform(const Field& field) {
    if (field.Value().is_string()) {
        const auto name = field.Value().get<std::string>();
        for (std::size_t i = 0; i < WaveformNames.size(); ++i) {
            if (name == WaveformNames[i])
                return static_cast<Waveform>(i);
        }
    }
    field.Fail(fmt::format("{} is not one of sine, triangle, square, saw, noise", field.Value().dump()));
}

SoundVoice ReadVoice(const Field& field) {
    field.ExpectObject();
    SoundVoice voice;
    voice.waveform = ReadWaveform(field["wave"]);
    voice.volume = field.Float("volume", 1, 0, 1);
    if (field.Has("envelope"))
        voice.envelope = ReadEnvelope(field["envelope"]);
    if (field.Has("glide")) {
        const Field glide = field["glide"];
        glide.ExpectObject();
        voice.glideSemitones = static_cast<float>(glide["by"].Number(LowestPitch, HighestPitch));
        voice.glideSeconds = static_cast<float>(glide["over"].Number(0, 60));
    }
    if (field.Has("vibrato")) {
        const Field vibrato = field["vibrato"];
        vibrato.ExpectObject();
        voice.vibratoHertz = static_cast<float>(vibrato["rate"].Number(0, 50));
        voice.vibratoSemitones = static_cast<float>(vibrato["depth"].Number(0, 12));
    }
    voice.lowPassHertz = field.Float("lowPass", 0, 20, 20000);
    const Field notes = field["notes"];
    for (std::size_t i = 0; i < notes.Size(); ++i)
        voice.notes.push_back(ReadNote(notes.Item(i)));
    if (voice.notes.empty())
        notes.Fail("has no notes");
    return voice;
}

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
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    int semitones = Steps[(name[0] - 'A' + 5) % 7];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitones += name[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string_view octaveText = name.substr(at);
    const bool negative = !octaveText.empty() && octaveText[0] == '-';
    const std::string_view digits = octaveText.substr(negative ? 1 : 0);
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9')
        return std::nullopt;
    const int octave = (negative ? -1 : 1) * (digits[0] - '0');
    return static_cast<float>(semitones + 12 * (octave - 4));
}

SoundRecipe SoundRecipe::Parse(std::string_view json, const std::string& source) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw DataError(fmt::format("{}: not valid JSON: {}", source, error.what()));
    }
    const Field root(document, source, "");
    root.ExpectObject();
    SoundRecipe recipe;
    recipe.tempo = root.Number("tempo", 120, 10, 1000);
    recipe.volume = root.Float("volume", 1, 0, 1);
    if (root.Has("loop")) {
        const Field loop = root["loop"];
        if (!loop.Value().is_boolean())
            loop.Fail("should be true or false");
        recipe.loop = loop.Value().get<bool>();
    }
    const Field voices = root["voices"];
    for (std::size_t i = 0; i < voices.Size(); ++i)
        recipe.voices.push_back(ReadVoice(voices.Item(i)));
    if (recipe.voices.empty())
        voices.Fail("has no voices");
    if (recipe.loop) {
        const double lastEnd = LastNoteEnd(recipe);
        const double wholeBars = std::ceil(lastEnd / BeatsPerBar) * BeatsPerBar;
        recipe.loopBeats = root.Number("length", wholeBars, 0, LongestRecipeBeats);
        if (recipe.loopBeats <= 0)
            root.Fail("a loop needs a length of more than 0 beats");
    }
    return recipe;
}

SoundRecipe SoundRecipe::Load(const std::filesystem::path& file, const std::string& source) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}: there is no sound recipe at {}", source, file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), source);
}

} // namespace Engine
