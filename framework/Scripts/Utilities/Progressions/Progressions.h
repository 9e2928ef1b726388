// Numbers that grow term by term, for prices and values that rise with each level. In an asset a progression is an
// object with its kind and its numbers: {"kind": "Arithmetic", "baseValue": 10, "difference": 5}.
#pragma once

#include "engine/resources/Data.h"
#include "framework/Brantel.h"

#include <memory>
#include <string>

namespace Brantel::Scripts::Utilities::Progressions {

class BaseProgression {
public:
    virtual ~BaseProgression() = default;

    // The term at `termIndex`, counted from 0.
    virtual float Evaluate(int termIndex) const = 0;
    // How the progression grows, as a player reads it.
    virtual std::string ProgressString() const = 0;
};

class SimpleProgression : public BaseProgression {
public:
    explicit SimpleProgression(float baseValue) : baseValue(baseValue) {}
    float BaseValue() const { return baseValue; }

protected:
    float baseValue;
};

// baseValue + difference × n
class ArithmeticProgression final : public SimpleProgression {
public:
    ArithmeticProgression(float baseValue, float difference) : SimpleProgression(baseValue), difference(difference) {}
    float Evaluate(int termIndex) const override;
    std::string ProgressString() const override;

private:
    float difference;
};

// baseValue × ratio to the power n
class GeometricProgression final : public SimpleProgression {
public:
    GeometricProgression(float baseValue, float ratio) : SimpleProgression(baseValue), ratio(ratio) {}
    float Evaluate(int termIndex) const override;
    std::string ProgressString() const override;

private:
    float ratio;
};

// A progression as an asset holds it. Throws a DataError for a kind it does not know.
struct Progression {
    std::shared_ptr<const BaseProgression> progression;

    static Progression From(const Data& data);
    const BaseProgression* operator->() const { return progression.get(); }
    explicit operator bool() const { return progression != nullptr; }
};

} // namespace Brantel::Scripts::Utilities::Progressions
