#include "app/frmManageUsersRestricted.h"

frmManageUsersRestricted::frmManageUsersRestricted(QWidget* parent)
    : frmManageUsers(true, parent)
{
}
