#pragma once
// Window tests answer the modal boxes a command opens, as a user would.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace aiuto {

// Answers the next modal box when it appears.
inline void RispondiAlMessaggio(std::function<void(QWidget*)> risposta, int tentativi = 200) {
    QTimer::singleShot(10, [risposta, tentativi] {
        if (QWidget* box = QApplication::activeModalWidget())
            risposta(box);
        else if (tentativi > 0)
            RispondiAlMessaggio(risposta, tentativi - 1);
    });
}

} // namespace aiuto
