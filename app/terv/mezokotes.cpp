/*
 * Moves a row's column values into dialog fields and back through the mapper's delegate, and sets
 * up those fields. setEditorData formats the stored value for the field and then notes what the
 * field itself reports. setModelData compares the field against that note, so only fields the user
 * changed reach the model. Kot binds a field to a named column, and DatumMezo builds the dialogs'
 * date box.
 */
#include "app/terv/mezokotes.h"

#include "common/hiba.h"
#include "common/seged.h"
#include "data/tablamodell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSqlRecord>

namespace {

// Dynamic property holding the field's user-property value as read right after loading;
// setModelData treats an equal value as untouched.
const char* const Betoltott = "pelvanoBetoltott";

QVariant felhasznaloiErtek(const QWidget* mezo) {
    return mezo->metaObject()->userProperty().read(mezo);
}

} // namespace

void MezoKotes::setEditorData(QWidget* mezo, const QModelIndex& index) const {
    const QVariant v = index.data(Qt::EditRole);
    const QMetaProperty p = mezo->metaObject()->userProperty();
    if (auto* jelolo = qobject_cast<QCheckBox*>(mezo)) {
        jelolo->setChecked(Seged::VarSzoveg(v) == QLatin1String("I"));
    } else if (mezo->property(Kotes::Datum).toBool()) {
        const QString szoveg = Seged::VarSzoveg(v);
        const QDate d = QDate::fromString(szoveg, Qt::ISODate);
        // A valid ISO date is shown in RovidDatumFormatum; any other stored text is shown
        // unchanged.
        p.write(mezo, d.isValid() ? QLocale().toString(d, Kotes::RovidDatumFormatum()) : szoveg);
    } else if (mezo->property(Kotes::KetJegy).toBool()) {
        bool szam = false;
        const int n = v.toInt(&szam);
        // An integer gets at least two digits, so 5 gives "05" and 123 stays "123"; null or
        // non-numeric values are shown as text.
        p.write(mezo, v.isNull() || !szam ? Seged::VarSzoveg(v)
                                          : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    } else if (p.metaType().id() == QMetaType::QString) {
        p.write(mezo, Seged::VarSzoveg(v));
    } else {
        p.write(mezo, v);
    }
    // This is read back from the field, not taken from v, because the field may reformat what it
    // was given and setModelData must compare against the field's own form.
    mezo->setProperty(Betoltott, felhasznaloiErtek(mezo));
}

void MezoKotes::setModelData(QWidget* mezo, QAbstractItemModel* modell,
                             const QModelIndex& index) const {
    if (mezo->property(Kotes::CsakMutat).toBool())
        return;
    QVariant uj = felhasznaloiErtek(mezo);
    if (uj == mezo->property(Betoltott))
        return; // left alone by the user
    if (uj.typeId() == QMetaType::QString && uj.toString().isEmpty())
        uj = QVariant();
    modell->setData(index, uj, Qt::EditRole);
}

namespace {

class DatumDoboz : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Skips QDateTimeEdit's section stepping, so Tab leaves the box instead of moving between day,
    // month and year.
    bool focusNextPrevChild(bool kovetkezo) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): QDateTimeEdit's moves between sections
        return QWidget::focusNextPrevChild(kovetkezo);
    }
};

} // namespace

namespace Kotes {

void Kot(QDataWidgetMapper* mapper, QWidget* mezo, const QString& oszlop) {
    auto* modell = qobject_cast<QSqlTableModel*>(mapper->model());
    // A model that is not a QSqlTableModel counts as having no such column, so both cases throw.
    const int o = modell ? modell->record().indexOf(oszlop) : -1;
    if (o < 0)
        throw PelvanoHiba(QStringLiteral("no such column: %1").arg(oszlop));
    // The filter removal below must follow this call, because adding the mapping is what puts the
    // delegate's filter on the field.
    mapper->addMapping(mezo, o);
    // The delegate would take Enter, Tab and Escape for itself.
    mezo->removeEventFilter(mapper->itemDelegate());
}

QString RovidDatumFormatum() {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return f;
}

QDateEdit* DatumMezo(QWidget* szulo, const char* nev) {
    auto* d = new DatumDoboz(szulo);
    d->setObjectName(QLatin1String(nev));
    d->setCalendarPopup(false);
    d->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    d->setDisplayFormat(RovidDatumFormatum());
    // The box's inner text field passes its focus on to the box; as a stop
    // of its own it would catch Enter's move to the next field. (Its policy
    // is handed on to the box, which then gets its own back.)
    for (QLineEdit* belso : d->findChildren<QLineEdit*>())
        belso->setFocusPolicy(Qt::NoFocus);
    d->setFocusPolicy(Qt::WheelFocus);
    return d;
}

} // namespace Kotes
