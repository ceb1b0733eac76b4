#pragma once
// The keys a user may type into a window: characters, editing shortcuts,
// navigation and focus keys, each with the text the window system sends.
#include <QString>
#include <Qt>

#include <vector>

namespace monkey {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString name;
};

inline std::vector<Key> keyboard()
{
    std::vector<Key> keys;
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    for (char c = 'a'; c <= 'z'; c += 5)
        keys.push_back({Qt::Key(Qt::Key_A + (c - 'a')), none, QString(QLatin1Char(c)), QString(QLatin1Char(c))});
    keys.push_back({Qt::Key_7, none, QStringLiteral("7"), QStringLiteral("7")});
    keys.push_back({Qt::Key_Ntilde, none, QStringLiteral("ñ"), QStringLiteral("ñ")});
    keys.push_back({Qt::Key_masculine, none, QStringLiteral("º"), QStringLiteral("º")});
    keys.push_back({Qt::Key_Space, none, QStringLiteral(" "), QStringLiteral("Space")});
    // Control shortcuts carry the control character, as X11 sends them.
    for (char c : {'a', 'c', 'v', 'x', 'z', 'y', 'w'})
        keys.push_back({Qt::Key(Qt::Key_A + (c - 'a')), ctrl, QString(QChar(c - 'a' + 1)),
                        QStringLiteral("Ctrl+") + QChar(c).toUpper()});
    keys.push_back({Qt::Key_Insert, ctrl, {}, QStringLiteral("Ctrl+Insert")});
    keys.push_back({Qt::Key_Insert, shift, {}, QStringLiteral("Shift+Insert")});
    keys.push_back({Qt::Key_Delete, shift, {}, QStringLiteral("Shift+Delete")});
    keys.push_back({Qt::Key_Delete, none, QStringLiteral("\x7f"), QStringLiteral("Delete")});
    keys.push_back({Qt::Key_Backspace, none, QStringLiteral("\b"), QStringLiteral("Backspace")});
    keys.push_back({Qt::Key_Return, none, QStringLiteral("\r"), QStringLiteral("Return")});
    keys.push_back({Qt::Key_Enter, none, QStringLiteral("\r"), QStringLiteral("Enter")});
    keys.push_back({Qt::Key_Escape, none, QStringLiteral("\x1b"), QStringLiteral("Escape")});
    keys.push_back({Qt::Key_Tab, none, QStringLiteral("\t"), QStringLiteral("Tab")});
    keys.push_back({Qt::Key_Backtab, shift, {}, QStringLiteral("Shift+Tab")});
    for (const auto &[key, name] : {std::pair{Qt::Key_Up, "Up"}, std::pair{Qt::Key_Down, "Down"},
                                    std::pair{Qt::Key_Left, "Left"}, std::pair{Qt::Key_Right, "Right"},
                                    std::pair{Qt::Key_PageUp, "PageUp"}, std::pair{Qt::Key_PageDown, "PageDown"},
                                    std::pair{Qt::Key_Home, "Home"}, std::pair{Qt::Key_End, "End"}}) {
        keys.push_back({key, none, {}, QLatin1String(name)});
        keys.push_back({key, shift, {}, QStringLiteral("Shift+") + QLatin1String(name)});
    }
    keys.push_back({Qt::Key_Home, ctrl, {}, QStringLiteral("Ctrl+Home")});
    keys.push_back({Qt::Key_End, ctrl | shift, {}, QStringLiteral("Ctrl+Shift+End")});
    keys.push_back({Qt::Key_F10, shift, {}, QStringLiteral("Shift+F10")});
    keys.push_back({Qt::Key_Menu, none, {}, QStringLiteral("Menu")});
    keys.push_back({Qt::Key_F4, alt, {}, QStringLiteral("Alt+F4")});
    keys.push_back({Qt::Key_F1, none, {}, QStringLiteral("F1")});
    keys.push_back({Qt::Key_F, ctrl, QStringLiteral("\x06"), QStringLiteral("Ctrl+F")});
    keys.push_back({Qt::Key_F6, none, {}, QStringLiteral("F6")});
    keys.push_back({Qt::Key_F6, shift, {}, QStringLiteral("Shift+F6")});
    return keys;
}

} // namespace monkey
