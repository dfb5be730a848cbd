#include "ui/fenster/werte.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "signal/texte/vorlesung.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "ui/bilder/ausgabe.h"
#include "ui/dialoge.h"
#include "ui/qtext.h"

// Rows of strings under a header: what the table shows is exactly what the
// CSV file and the copied text hold.
class Zeilenmodell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // As many rows as before only change their texts: the selection and the
  // scroll position stay while the controls move.
  // Returns whether the rows were laid out anew.
  bool setzen(QStringList kopf, std::vector<QStringList> zeilen, std::vector<bool> rechts) {
    if (kopf == kopf_ && zeilen.size() == zeilen_.size() && !zeilen_.empty()) {
      zeilen_ = std::move(zeilen);
      emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1), {Qt::DisplayRole});
      return false;
    }
    beginResetModel();
    kopf_ = std::move(kopf);
    zeilen_ = std::move(zeilen);
    rechts_ = std::move(rechts);
    endResetModel();
    return true;
  }
  int rowCount(const QModelIndex& eltern) const override {
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
  }
  int columnCount(const QModelIndex& eltern) const override { return eltern.isValid() ? 0 : kopf_.size(); }
  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!i.isValid()) return {};
    if (rolle == Qt::DisplayRole) return zeilen_[static_cast<std::size_t>(i.row())].value(i.column());
    if (rolle == Qt::TextAlignmentRole)
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (rechts_[static_cast<std::size_t>(i.column())] ? Qt::AlignRight : Qt::AlignLeft));
    return {};
  }
  QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override {
    if (rolle != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return kopf_.value(abschnitt);
    return abschnitt + 1;
  }

 private:
  QStringList kopf_;
  std::vector<QStringList> zeilen_;
  std::vector<bool> rechts_;
};

namespace {

QTableView* tabelle(Zeilenmodell* modell, QWidget* eltern) {
  auto* t = new QTableView(eltern);
  t->setModel(modell);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setAlternatingRowColors(true);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

QString einstellungstext(const Zustand& z) {
  const VorlesungsText art = z.rechteck_band  ? VorlesungsText::werte_einstellung_rechteck
                             : z.dreieck_band ? VorlesungsText::werte_einstellung_dreieck
                                              : VorlesungsText::werte_einstellung_eine;
  return qtext(art, QString::number(static_cast<double>(z.f_ein / 1000)),
               QString::number(static_cast<double>(z.f_sperr / 1000), 'f', 2), QString::number(z.n_abtast + 1),
               QString::number(z.n_abtast));
}

}  // namespace

Wertefenster::Wertefenster(const Zustand& z, QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z), qt_dialoge_(std::make_unique<QtDialoge>(this)),
      dialoge_(qt_dialoge_.get()) {
  setObjectName(QStringLiteral("Werte"));
  setWindowTitle(qtext(VorlesungsText::werte_titel));
  einstellung_ = new QLabel(this);
  linienmodell_ = new Zeilenmodell(this);
  abtastmodell_ = new Zeilenmodell(this);
  linien_ = tabelle(linienmodell_, this);
  abtastwerte_ = tabelle(abtastmodell_, this);

  auto* kopieren_knopf = new QPushButton(qtext(VorlesungsText::werte_kopieren), this);
  auto* speichern_knopf = new QPushButton(qtext(VorlesungsText::werte_speichern), this);
  auto* schliessen_knopf = new QPushButton(qtext(VorlesungsText::werte_schliessen), this);
  kopieren_knopf->setToolTip(qtext(VorlesungsText::werte_kopieren_hinweis));
  speichern_knopf->setToolTip(qtext(VorlesungsText::werte_speichern_hinweis));
  connect(kopieren_knopf, &QPushButton::clicked, this, &Wertefenster::kopieren);
  connect(speichern_knopf, &QPushButton::clicked, this, [this] { speichern(); });
  connect(schliessen_knopf, &QPushButton::clicked, this, &QWidget::close);
  const auto taste = [this](QKeySequence folge, auto handler) {
    auto* a = new QAction(this);
    a->setShortcut(folge);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, handler);
    addAction(a);
  };
  taste(QKeySequence::Copy, [this] { kopieren(); });
  taste(QKeySequence::Save, [this] { speichern(); });

  // A table would copy its current cell alone.
  linien_->installEventFilter(this);
  abtastwerte_->installEventFilter(this);

  auto* teiler = new QSplitter(Qt::Vertical, this);
  auto* oben = new QWidget(teiler);
  auto* oben_layout = new QVBoxLayout(oben);
  oben_layout->setContentsMargins(0, 0, 0, 0);
  oben_layout->addWidget(new QLabel(qtext(VorlesungsText::werte_linien), oben));
  oben_layout->addWidget(linien_);
  auto* unten = new QWidget(teiler);
  auto* unten_layout = new QVBoxLayout(unten);
  unten_layout->setContentsMargins(0, 0, 0, 0);
  unten_layout->addWidget(new QLabel(qtext(VorlesungsText::werte_abtastwerte), unten));
  unten_layout->addWidget(abtastwerte_);
  teiler->addWidget(oben);
  teiler->addWidget(unten);
  teiler->setStretchFactor(0, 3);
  teiler->setStretchFactor(1, 2);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(kopieren_knopf);
  knoepfe->addWidget(speichern_knopf);
  knoepfe->addStretch(1);
  knoepfe->addWidget(schliessen_knopf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(einstellung_);
  layout->addWidget(teiler, 1);
  layout->addLayout(knoepfe);
  resize(1000, 640);
}

Wertefenster::~Wertefenster() = default;

void Wertefenster::auffrischen() {
  if (!isVisible()) {
    veraltet_ = true;
    return;
  }
  veraltet_ = false;
  const std::vector<std::string> kopf = wertetabelle_kopf();
  const Wertetabelle werte = wertetabelle(z_);
  const std::vector<std::vector<std::string>> felder = wertetabelle_felder(werte);
  const auto liste = [](const std::vector<std::string>& f, std::size_t von, std::size_t bis) {
    QStringList l;
    for (std::size_t i = von; i < bis; ++i) l << QString::fromStdString(f[i]);
    return l;
  };
  const std::size_t n = kopf.size(), trenn = WERTE_LINIENSPALTEN;
  std::vector<QStringList> linien, abtast;
  // The lines' rows come first, then the samples'.
  for (std::size_t i = 0; i < felder.size(); ++i)
    if (i < werte.linien.size()) linien.push_back(liste(felder[i], 0, trenn));
    else abtast.push_back(liste(felder[i], trenn, n));
  // Numbers right-aligned, texts left.
  // Columns as wide as their texts once the rows are new; while the
  // controls move they keep their widths.
  if (linienmodell_->setzen(liste(kopf, 0, trenn), std::move(linien), {false, true, true, true, true, false, false}))
    linien_->resizeColumnsToContents();
  if (abtastmodell_->setzen(liste(kopf, trenn, n), std::move(abtast), {true, true, true}))
    abtastwerte_->resizeColumnsToContents();
  einstellung_->setText(einstellungstext(z_));
}

QString Wertefenster::text() const { return QString::fromStdString(wertetabelle_text(wertetabelle(z_))); }

void Wertefenster::kopieren() { QGuiApplication::clipboard()->setText(text()); }

bool Wertefenster::speichern() {
  const QString datei =
      speicherort_ ? speicherort_()
                   : QFileDialog::getSaveFileName(this, qtext(VorlesungsText::werte_speichern_titel),
                                                  QDir::current().filePath(qtext(VorlesungsText::werte_dateiname)),
                                                  qtext(VorlesungsText::werte_dateiart) + QStringLiteral(" (*.csv)"));
  if (datei.isEmpty()) return false;
  QString grund;
  if (!ausgabe_schreiben(datei, QByteArray::fromStdString(wertetabelle_csv(wertetabelle(z_))), grund,
                         Schreibweise::fenster)) {
    dialoge_->warnung(qtext(VorlesungsText::werte_nicht_gespeichert, QDir::toNativeSeparators(datei), grund));
    return false;
  }
  return true;
}

void Wertefenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (veraltet_) auffrischen();
}

void Wertefenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) close();
  else QWidget::keyPressEvent(e);
}

// Ctrl+C in a table copies all rows, as the button does: the table claims
// the key before any shortcut can take it, then copies on its press.
bool Wertefenster::eventFilter(QObject* objekt, QEvent* e) {
  if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
      static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
    e->accept();
    if (e->type() == QEvent::KeyPress) kopieren();
    return true;
  }
  return QWidget::eventFilter(objekt, e);
}
