// Conversions between the temperature scales.

#include <gtest/gtest.h>

#include "engine/gradi.h"

namespace velistra {
namespace {

// Each scale conversion is checked at fixed points. −40 is the one value where Celsius and
// Fahrenheit agree, so it must come out unchanged both ways, and 273.15 K is 0 °C exactly.
TEST(Gradi, PuntiFissiDelleScale) {
    EXPECT_EQ(CelsiusInFahrenheit(0), 32.0);
    EXPECT_EQ(CelsiusInFahrenheit(100), 212.0);
    EXPECT_EQ(CelsiusInFahrenheit(-40), -40.0);
    EXPECT_EQ(FahrenheitInCelsius(32), 0.0);
    EXPECT_EQ(FahrenheitInCelsius(212), 100.0);
    EXPECT_EQ(FahrenheitInCelsius(-40), -40.0);
    EXPECT_EQ(CelsiusInKelvin(ZeroAssolutoC), 0.0);
    EXPECT_EQ(CelsiusInKelvin(0), 273.15);
    EXPECT_EQ(KelvinInCelsius(0), ZeroAssolutoC);
    EXPECT_EQ(KelvinInCelsius(273.15), 0.0);
}

// Each value goes to Fahrenheit or Kelvin and back again. Only floating-point rounding may
// separate the result from the input, hence the 1e-12 °C tolerance, from absolute zero up to 1768
// °C.
TEST(Gradi, AndataERitorno) {
    for (double t : {-273.15, -50.0, 0.5, 25.0, 1768.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(FahrenheitInCelsius(CelsiusInFahrenheit(t)), t, 1e-12);
        EXPECT_NEAR(KelvinInCelsius(CelsiusInKelvin(t)), t, 1e-12);
    }
}

} // namespace
} // namespace velistra
