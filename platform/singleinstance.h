#pragma once

#include <functional>

// Keeps to one wizard at a time for the user: a second start, such as a
// double click on a shortcut, must neither write the store nor start the
// main program, but bring the first wizard's window to the front.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;

    // Claims the one place of a running wizard for this process, until it
    // ends.  False when another wizard holds it; that wizard has then been
    // asked to come to the front.
    virtual bool Claim() = 0;

    // What to run, on the window thread, each time a later start asks for
    // this wizard's window.
    virtual void OnRaiseAsked(std::function<void()> raise) = 0;

    // Gives the place up as the wizard ends normally, leaving nothing behind;
    // does nothing where this process does not hold it.
    virtual void Release() = 0;
};
