#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QObject;

// Plays the sound of the signals (signal/klang) to an audio output. Behind a
// small interface, so that tests and the soak play into nothing.
class Klangwiedergabe {
 public:
  virtual ~Klangwiedergabe() = default;
  // Starts playing 16-bit mono samples at the given rate and returns at once;
  // false with a German reason where there is no audio output to play to.
  virtual bool abspielen(const std::vector<std::int16_t>& proben, int abtastrate, QString& grund) = 0;
  // Stops at once; nothing happens if nothing plays.
  virtual void anhalten() = 0;
  virtual bool laeuft() const = 0;
};

// The system's default audio output, through Qt Multimedia.
std::unique_ptr<Klangwiedergabe> standardwiedergabe();
