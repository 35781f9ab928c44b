// The dialog habits: Enter moving along the tab order (also out of compound
// controls and not inside an open drop-down list), the focus colour.

#include "common/fajlparbeszed.h"
#include "common/parbeszed.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// Each test builds its own dialog on the stack, shows it and waits until it is active, because
// focus and key handling only work on an active window.
class TstParbeszed : public QObject {
    Q_OBJECT

private slots:
    void enterLeptet();
    void fokuszSzin();
    void mentesKerdesNelkulFelulir();
};

// The dialog's tab order follows the layout: line edit, date edit, editable combo box, plain-text
// edit, then button. The date edit and the editable combo each hold an inner editor of their own,
// so the steps check that Enter leaves the whole control and not only its inner part.
void TstParbeszed::enterLeptet() {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* elso = new QLineEdit(&d);
    auto* datum = new QDateEdit(&d);
    auto* lista = new QComboBox(&d);
    lista->setEditable(true);
    lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* jegyzet = new QPlainTextEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    // With auto-default off, Enter elsewhere in the dialog does not press this button, so the last
    // step shows Enter acting on the focused button itself.
    ok->setAutoDefault(false);
    for (QWidget* w :
         {static_cast<QWidget*>(elso), static_cast<QWidget*>(datum), static_cast<QWidget*>(lista),
          static_cast<QWidget*>(jegyzet), static_cast<QWidget*>(ok)})
        l->addWidget(w);
    Parbeszed::EnterLeptet(&d);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Focus changes arrive through events, so the check waits with QTRY_VERIFY instead of testing
    // at once.
    elso->setFocus();
    QTRY_VERIFY(elso->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(datum->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // On failure the message names the class of the widget that took the focus instead.
    QVERIFY2(lista->hasFocus(), qPrintable(QApplication::focusWidget()->metaObject()->className()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(jegyzet->hasFocus());
    // In the notes Enter is a new line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(jegyzet->hasFocus());
    // The single Enter became the whole text, one line break, and the focus stayed.
    QCOMPARE(jegyzet->toPlainText(), QStringLiteral("\n"));
    // On a focused button Enter presses it.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// FokuszSzinez is installed only on a; b exists only to take the focus away from it.
void TstParbeszed::fokuszSzin() {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    l->addWidget(a);
    l->addWidget(b);
    Parbeszed::FokuszSzinez(a);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The application palette's base colour for a line edit is read before focusing, as the colour
    // a must return to afterwards.
    const QColor alap = QApplication::palette(a).color(QPalette::Base);
    a->setFocus();
    // While a has the focus its base colour is the fixed 166, 202, 240.
    QTRY_COMPARE(a->palette().color(QPalette::Base), QColor(166, 202, 240));
    b->setFocus();
    QTRY_COMPARE(a->palette().color(QPalette::Base), alap);
}

void TstParbeszed::mentesKerdesNelkulFelulir() {
    // The desktop's own save dialog: a name that exists, confirmed by Enter,
    // is taken at once, with no question whether to replace it.
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("20261210.zip"));
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("regi");
    f.close();
    QStringList kerdesek;
    bool lattuk = false;
    // Mentes blocks in its own event loop until the dialog closes, so figyel polls the active
    // modal window every 20 ms. It captures by reference, itself included, so that it can
    // reschedule itself.
    std::function<void()> figyel = [&] {
        QWidget* w = QApplication::activeModalWidget();
        // Any message box is recorded and answered Yes where it has that button, otherwise
        // rejected, so no question can block the test; the recorded list must stay empty.
        if (auto* doboz = qobject_cast<QMessageBox*>(w)) {
            kerdesek << doboz->text();
            if (QAbstractButton* igen = doboz->button(QMessageBox::Yes))
                igen->click();
            else
                doboz->reject();
        } else if (auto* d = qobject_cast<QFileDialog*>(w); d && !lattuk) {
            // lattuk makes the name be typed only once, and it also proves the dialog appeared at
            // all.
            lattuk = true;
            // The file-name field is found by its object name; if it is missing, QVERIFY fails and
            // returns from the lambda.
            auto* nev = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nev);
            nev->setText(QFileInfo(fajl).fileName());
            // A question would open inside the key press: watch for it.
            QTimer::singleShot(20, figyel);
            QTest::keyClick(nev, Qt::Key_Return);
            return;
        }
        // Polling goes on only while some modal window is still open.
        if (QApplication::activeModalWidget())
            QTimer::singleShot(20, figyel);
    };
    QTimer::singleShot(20, figyel);
    // The path of the existing file is also given as the starting name.
    const QString valasz = FajlParbeszed::Mentes(QStringLiteral("Adatbázis mentése"),
                                                 QStringLiteral("ZIP archívumok (*.zip)|*.zip"),
                                                 fajl, QStringLiteral("zip"));
    QVERIFY(lattuk);
    QCOMPARE(kerdesek, QStringList());
    // Both sides are made canonical, so different spellings of the same temporary path still
    // compare equal.
    QCOMPARE(QFileInfo(valasz).canonicalFilePath(), QFileInfo(fajl).canonicalFilePath());
}

QTEST_MAIN(TstParbeszed)
#include "tst_parbeszed.moc"
