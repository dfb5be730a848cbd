#include "ui/fenster/werte.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "signal/texte/vorlesung.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "ui/bilder/ausgabe.h"
#include "ui/dialoge.h"
#include "ui/fenster/zoom.h"
#include "ui/fenster/zoomstil.h"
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

// Tab leaves a table for the next part of the window; the arrow keys move
// within it.
QTableView* tabelle(Zeilenmodell* modell, const QString& name, QWidget* eltern) {
  auto* t = new QTableView(eltern);
  t->setModel(modell);
  t->setAccessibleName(name);
  t->setTabKeyNavigation(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setAlternatingRowColors(true);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// A caption above a table, naming it.
QLabel* ueberschrift(const QString& text, QTableView* tabelle, QWidget* eltern) {
  auto* l = new QLabel(text, eltern);
  l->setBuddy(tabelle);
  return l;
}

// The window's size at factor 1.
constexpr QSize GROESSE(1000, 640);

}  // namespace

Wertefenster::Wertefenster(const Zustand& z, QWidget* eltern)
    : QDialog(eltern), z_(z), qt_dialoge_(std::make_unique<QtDialoge>(this)), dialoge_(qt_dialoge_.get()) {
  setObjectName(QStringLiteral("Werte"));
  setWindowTitle(qtext(VorlesungsText::werte_titel));
  setAccessibleName(windowTitle());
  setModal(false);
  // The setting is the first stop of Tab, read as the label it is.
  einstellung_ = new QLabel(this);
  einstellung_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  einstellung_->setFocusPolicy(Qt::StrongFocus);
  linienmodell_ = new Zeilenmodell(this);
  abtastmodell_ = new Zeilenmodell(this);
  linien_ = tabelle(linienmodell_, qtext(VorlesungsText::werte_linien), this);
  abtastwerte_ = tabelle(abtastmodell_, qtext(VorlesungsText::werte_abtastwerte), this);

  auto* kopieren_knopf = new QPushButton(qtext(VorlesungsText::werte_kopieren), this);
  auto* speichern_knopf = new QPushButton(qtext(VorlesungsText::werte_speichern), this);
  auto* schliessen_knopf = new QPushButton(qtext(VorlesungsText::werte_schliessen), this);
  // Enter in a table presses no button.
  for (QPushButton* k : {kopieren_knopf, speichern_knopf, schliessen_knopf}) k->setAutoDefault(false);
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
  oben_layout->addWidget(ueberschrift(qtext(VorlesungsText::werte_linien), linien_, oben));
  oben_layout->addWidget(linien_);
  auto* unten = new QWidget(teiler);
  auto* unten_layout = new QVBoxLayout(unten);
  unten_layout->setContentsMargins(0, 0, 0, 0);
  unten_layout->addWidget(ueberschrift(qtext(VorlesungsText::werte_abtastwerte), abtastwerte_, unten));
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
  setTabOrder(einstellung_, linien_);
  setTabOrder(linien_, abtastwerte_);
  setTabOrder(abtastwerte_, kopieren_knopf);
  setTabOrder(kopieren_knopf, speichern_knopf);
  setTabOrder(speichern_knopf, schliessen_knopf);
  resize(GROESSE);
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
  const auto rechts = [](std::size_t von, std::size_t bis) {
    std::vector<bool> r;
    for (std::size_t i = von; i < bis; ++i) r.push_back(wertetabelle_rechts(i));
    return r;
  };
  // Columns as wide as their texts once the rows are new; while the
  // controls move they keep their widths.
  if (linienmodell_->setzen(liste(kopf, 0, trenn), std::move(linien), rechts(0, trenn)))
    linien_->resizeColumnsToContents();
  if (abtastmodell_->setzen(liste(kopf, trenn, n), std::move(abtast), rechts(trenn, n)))
    abtastwerte_->resizeColumnsToContents();
  einstellung_->setText(QString::fromStdString(wertetabelle_einstellung(z_)));
}

Real Wertefenster::faktor() const {
  // The main window hands its zoom's style to its other windows.
  const auto* stil = dynamic_cast<const Zoomstil*>(style());
  return stil ? stil->faktor() : 1;
}

void Wertefenster::anpassen() {
  if (!layout()) return;  // still being built
  // Rows as tall as a line of the font with the cell's margins; columns as
  // wide as their widest text.
  const int zeile = fontMetrics().height() + skaliert(6, faktor());
  for (QTableView* t : {linien_, abtastwerte_}) {
    t->verticalHeader()->setMinimumSectionSize(zeile);
    t->verticalHeader()->setDefaultSectionSize(zeile);
    t->resizeColumnsToContents();
  }
  // The labels and buttons take their sizes for the font now, so that the
  // window's least size is the font's too.
  layout()->invalidate();
  layout()->activate();
  // The window grows with the zoom, at least as wide as the lines' columns,
  // never past the screen.
  int breite = linien_->frameWidth() * 2 + linien_->verticalScrollBar()->sizeHint().width();
  // What the columns need, not what they have: the last one stretches.
  for (int c = 0; c < linienmodell_->columnCount({}); ++c)
    breite += std::max(static_cast<const QAbstractItemView*>(linien_)->sizeHintForColumn(c), linien_->horizontalHeader()->sectionSizeHint(c));
  const QMargins rand = layout()->contentsMargins();
  QSize g(std::max(skaliert(GROESSE.width(), faktor()), breite + rand.left() + rand.right()),
          skaliert(GROESSE.height(), faktor()));
  if (const QScreen* schirm = screen()) g = g.boundedTo(schirm->availableGeometry().size());
  resize(g);
}

void Wertefenster::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) anpassen();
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
  QDialog::showEvent(e);
  if (veraltet_) auffrischen();
  anpassen();
  // Opened, it reads the setting first.
  einstellung_->setFocus(Qt::OtherFocusReason);
}

void Wertefenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) close();
  else QDialog::keyPressEvent(e);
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
  return QDialog::eventFilter(objekt, e);
}
