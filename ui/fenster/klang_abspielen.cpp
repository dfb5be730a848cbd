/*
 * Plays a block of 16-bit mono samples through the system's default audio output with Qt
 * Multimedia, behind the Klangwiedergabe interface. Each abspielen stops what plays, copies the
 * samples into a byte array, wraps that in a read-only buffer and starts an audio sink on it. The
 * sink stops itself once it goes idle with the buffer read to the end.
 */
#include "ui/fenster/klang_abspielen.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "signal/texte/vorlesung.h"
#include "ui/qtext.h"

namespace {

class QtWiedergabe : public Klangwiedergabe {
 public:
  ~QtWiedergabe() override { anhalten(); }

  bool abspielen(const std::vector<std::int16_t>& proben, int abtastrate, QString& grund) override {
    // Whatever still plays stops first, so the old sink no longer reads a buffer that is about to
    // be replaced.
    anhalten();
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull()) {
      grund = qtext(VorlesungsText::klang_kein_ausgang);
      return false;
    }
    QAudioFormat format;
    format.setSampleRate(abtastrate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!geraet.isFormatSupported(format)) {
      grund = qtext(VorlesungsText::klang_format, geraet.description(), QString::number(abtastrate));
      return false;
    }
    // Little-endian on every platform the program runs on, as QAudioSink wants it.
    daten_ = QByteArray(reinterpret_cast<const char*>(proben.data()),
                        static_cast<qsizetype>(proben.size() * sizeof(std::int16_t)));
    // The buffer reads daten_, a member, so the bytes live on after this call for as long as the
    // sink plays them.
    puffer_ = std::make_unique<QBuffer>(&daten_);
    puffer_->open(QIODevice::ReadOnly);
    ausgang_ = std::make_unique<QAudioSink>(geraet, format);
    QObject::connect(ausgang_.get(), &QAudioSink::stateChanged, ausgang_.get(), [this](QAudio::State s) {
      // Played to the end: the output has drained its buffer.
      if (s == QAudio::IdleState && puffer_ && puffer_->atEnd()) ausgang_->stop();
    });
    ausgang_->start(puffer_.get());
    // A sink that failed to start is torn down here, so laeuft reports false afterwards.
    if (ausgang_->error() != QAudio::NoError) {
      anhalten();
      grund = qtext(VorlesungsText::klang_nicht_geoeffnet, geraet.description());
      return false;
    }
    return true;
  }

  void anhalten() override {
    if (ausgang_) {
      // Disconnected before stopping, so the state handler no longer runs for this sink.
      ausgang_->disconnect();
      ausgang_->stop();
    }
    ausgang_.reset();
    puffer_.reset();
  }

  bool laeuft() const override {
    // Active or idle counts as playing, except idle with the buffer read to the end; an idle sink
    // with data left is only waiting for it.
    return ausgang_ && (ausgang_->state() == QAudio::ActiveState || ausgang_->state() == QAudio::IdleState) &&
           !(puffer_ && puffer_->atEnd() && ausgang_->state() == QAudio::IdleState);
  }

 private:
  QByteArray daten_;
  std::unique_ptr<QBuffer> puffer_;
  std::unique_ptr<QAudioSink> ausgang_;
};

}  // namespace

std::unique_ptr<Klangwiedergabe> standardwiedergabe() { return std::make_unique<QtWiedergabe>(); }
