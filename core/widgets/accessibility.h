#pragma once

class QWidget;

// What screen readers are shown of the program's windows and controls. Qt
// builds an accessible interface only when an assistive technology asks for
// one, so none of this costs anything while no screen reader listens.
//
// - A label or picture that does something on a click is a push button whose
//   Press action clicks it; one that does nothing is a label or a picture.
// - A window is a frame named by its title, or by its accessible name while
//   it has no title.
// - A read-only text view can be read line by line but offers nothing to
//   select, copy or edit.
namespace zavevu::accessibility {

// Registers the program's interfaces with Qt; later calls do nothing.
void install();

// What a control is to a reader beyond what its class and its connections say.
enum class Presentation {
    Default,
    Hidden, // decoration, or a caption that repeats its hotspot: kept out of the reader's way
    Link,   // a web address
    Group,  // a box that gathers related controls under a name
};

void present(QWidget *widget, Presentation how);
Presentation presentationOf(const QWidget *widget);

// Tells a listening reader that a control's name changed where Qt cannot see
// it: a name made on request (PictureBox::setSpokenName). Does nothing while
// no reader listens.
void announceNameChange(QWidget *control);

} // namespace zavevu::accessibility
