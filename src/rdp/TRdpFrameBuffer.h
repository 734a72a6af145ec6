#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <mutex>

// The remote desktop image shared between the session's drawing thread and the view. The pixels belong to the
// backend (FreeRDP's software GDI draws into them); the view reads them while painting. The lock keeps the
// memory alive and its size fixed during a read; pixel writes are not locked, a torn read is repainted with the
// damage that follows it.
class TRdpFrameBuffer
{
public:
    // Worker side: publish the pixel memory (32 bits per pixel, byte order B G R X) or withdraw it.
    void Attach(std::uint8_t *data, int width, int height, int stride);
    // The same while the caller holds Mutex() (around a reallocation of the pixels).
    void AttachLocked(std::uint8_t *data, int width, int height, int stride);
    void Detach();
    // Worker side: records changed desktop pixels; true when the view has not yet been told of earlier damage,
    // so one notification covers everything collected until the view takes it.
    bool AddDamage(const QRect &rect);

    // UI side: the damage collected since the last call.
    QRegion TakeDamage();
    QSize Size() const;
    bool HasImage() const;
    // Calls read with an image over the shared pixels, if there are any, under the lock.
    template<class F>
    bool Read(F &&read) const
    {
        std::lock_guard lock(fMutex);
        if (!fData)
            return false;
        const QImage image(fData, fWidth, fHeight, fStride, QImage::Format_RGB32);
        read(image);
        return true;
    }
    // Holds the lock while the backend reallocates the pixels (desktop resize).
    std::mutex &Mutex() { return fMutex; }

private:
    mutable std::mutex fMutex;
    std::uint8_t *fData = nullptr;
    int fWidth = 0;
    int fHeight = 0;
    int fStride = 0;
    QRegion fDamage;
    bool fNotified = false;
};
