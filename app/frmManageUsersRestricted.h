#pragma once
// The user window of a user who is no administrator: his own name and password only, changed
// after typing the old password; the window closes itself after a good save.

#include "app/frmManageUsers.h"

class frmManageUsersRestricted : public frmManageUsers {
    Q_OBJECT
public:
    explicit frmManageUsersRestricted(QWidget* parent = nullptr);
};
