#pragma once
// The temperature scales the calculator works in: °C, °F and kelvin.

namespace velistra {

// Absolute zero in °C; 0 K.
inline constexpr double ZeroAssolutoC = -273.15;

constexpr double CelsiusInKelvin(double celsius) {
    return celsius - ZeroAssolutoC;
}
constexpr double KelvinInCelsius(double kelvin) {
    return kelvin + ZeroAssolutoC;
}

constexpr double CelsiusInFahrenheit(double celsius) {
    return (9.0 / 5.0) * celsius + 32.0;
}
constexpr double FahrenheitInCelsius(double fahrenheit) {
    return (fahrenheit - 32.0) * (5.0 / 9.0);
}

} // namespace velistra
