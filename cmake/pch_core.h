// Precompiled QtCore and standard headers for the libraries below the widgets.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
#endif
