// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A raised panel of the layout. It either holds other controls, or only shows its fill: a colour
// square of the legend. A screen reader learns which (see ui/accessible_roles.h).
class Panel : public QFrame {
    Q_OBJECT
  public:
    enum class Content { Controls, Colour };

    Panel(Content content, QWidget* parent);
    Content content() const { return content_; }

  private:
    Content content_;
};
