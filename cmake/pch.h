// Precompiled Qt headers shared by every target.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtPrintSupport>
#include <QtWidgets>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
#endif
