#pragma once

#include "support/DeviceSimulator.h"

#include <httplib.h>

#include <string>

// A request of the test's own to a simulated device, for what the library's calls do not show.
inline httplib::Result rawDeviceRequest(const DeviceSimulator& device, const char* method, const char* path,
                                        const httplib::Headers& headers = {},
                                        const std::string& body = std::string())
{
    httplib::Client client(device.address().toStdString(), device.port());
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = headers;
    request.body = body;
    return client.send(request);
}
