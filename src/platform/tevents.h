#pragma once

#include <QObject>

#include <functional>

// An event handler that receives the object that raised the event.
using TNotifyEvent = std::function<void(QObject *sender)>;
