#include "TRdpFrameBuffer.h"

void TRdpFrameBuffer::Attach(std::uint8_t *data, int width, int height, int stride)
{
    std::lock_guard lock(fMutex);
    AttachLocked(data, width, height, stride);
}

void TRdpFrameBuffer::AttachLocked(std::uint8_t *data, int width, int height, int stride)
{
    fData = data;
    fWidth = width;
    fHeight = height;
    fStride = stride;
    fDamage = QRegion(0, 0, width, height);
}

void TRdpFrameBuffer::Detach()
{
    std::lock_guard lock(fMutex);
    fData = nullptr;
    fWidth = 0;
    fHeight = 0;
    fStride = 0;
    fDamage = QRegion();
}

bool TRdpFrameBuffer::AddDamage(const QRect &rect)
{
    std::lock_guard lock(fMutex);
    fDamage += rect.intersected(QRect(0, 0, fWidth, fHeight));
    // Many small rectangles cost more to paint one by one than their bounding box.
    if (fDamage.rectCount() > 64)
        fDamage = fDamage.boundingRect();
    if (fNotified)
        return false;
    fNotified = true;
    return true;
}

QRegion TRdpFrameBuffer::TakeDamage()
{
    std::lock_guard lock(fMutex);
    fNotified = false;
    QRegion damage;
    damage.swap(fDamage);
    return damage;
}

QSize TRdpFrameBuffer::Size() const
{
    std::lock_guard lock(fMutex);
    return QSize(fWidth, fHeight);
}

bool TRdpFrameBuffer::HasImage() const
{
    std::lock_guard lock(fMutex);
    return fData != nullptr;
}
