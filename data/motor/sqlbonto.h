#pragma once

// The scanner of SQL texts the dialect's rewriters (dialektus.h) read with:
// what is passed over as it is (quoted texts and names, comments), words,
// parentheses, the commas of a list and the semicolons between statements.
// It knows no statement: what a word means is the rewriters' business.

#include <QList>
#include <QString>
#include <functional>

namespace SqlBonto {

// What is left alone wherever it stands: a quoted text or name ('…', "…",
// `…`, […], the server's $tag$…$tag$) or a comment (-- to the line's end,
// /* … */). Returns the index after the one that begins at `i` (the text's
// end when it is not closed), or `i` when none begins there; `megjegyzes`
// tells whether it was a comment.
qsizetype Kihagy(const QString& sql, qsizetype i, bool* megjegyzes = nullptr);

// A word (a keyword or a plain name) begins with a letter or '_' and goes
// on with letters, digits and '_'.
bool SzoEleje(QChar c);
// The index after the word that begins at `i`.
qsizetype SzoVege(const QString& sql, qsizetype i);

// A word of the statement's top level: its place, its length and its text
// in upper case.
struct Szo {
    qsizetype hely;
    qsizetype hossz;
    QString nagy;
};

// The words outside quotes, comments and parentheses, in order.
QList<Szo> FelsoSzavak(const QString& sql);

// A word met in a walk over the whole text (at any depth, outside quotes
// and comments): the word as written and in upper case, the word before it
// in upper case (empty before the first), and whether an opening
// parenthesis follows it after spaces only (a function's name).
struct SzoKornyezet {
    QString szo;
    QString nagy;
    QString elozo;
    bool fuggveny;
};

// The text with each such word replaced by what `csere` gives for it;
// everything else (quotes, comments, signs, spaces) stays as it is.
QString SzavakCserelve(const QString& sql,
                       const std::function<QString(const SzoKornyezet&)>& csere);

// A piece of a comma list: its place in the statement and its text (not
// trimmed).
struct Darab {
    qsizetype hely;
    QString szoveg;
};

// The part [eleje, vege) of a statement split at its commas outside
// parentheses and quotes; an empty part is one empty piece. Only texts and
// names between '…' and "…" are passed over here (a quote not closed
// before `vege` runs to it), not comments or the other quotes.
QList<Darab> Vesszoknel(const QString& sql, qsizetype eleje, qsizetype vege);

// The number of statements in a text (split at semicolons outside quotes
// and comments; an empty piece, such as after a closing semicolon, or one
// of comments only, does not count).
int UtasitasSzam(const QString& sql);

} // namespace SqlBonto
