#pragma once

// Where the maintenance tool's operations show what they do: the window's
// progress bar, status line and message boxes, or the terminal.

#include <QString>

class Kijelzo {
public:
    virtual ~Kijelzo() = default;
    virtual void maximum(int ertek) = 0; // the progress bar's maximum (its minimum is 1)
    virtual void lepes() = 0;            // the bar one step on
    virtual void alaphelyzet() = 0;      // the bar back at its minimum
    virtual void allapot(const QString& szoveg) = 0; // the status line, shown at once
    virtual void hiba(const QString& uzenet) = 0;    // error box
    virtual void uzenet(const QString& uzenet) = 0;  // information box
};
