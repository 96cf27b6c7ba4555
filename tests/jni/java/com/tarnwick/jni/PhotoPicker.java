package com.tarnwick.jni;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

// Stand-in photo picker: records the selector texts, saves a small JPEG where the test said the
// picker keeps its photo (when it said so) and reports it from a Java thread, as the real picker
// does once the user has chosen.
public class PhotoPicker {
    public static native void uploadSuccess();

    public static void showSelector(String json) throws InterruptedException, IOException {
        Utils.recordFromPicker("showSelector|" + json);
        String path = Utils.answerFor("photoPath");
        if (path != null && !path.isEmpty()) {
            savePhoto(new File(path));
        }
        Utils.onJavaThread("uploadSuccess");
    }

    private static void savePhoto(File file) throws IOException {
        file.getParentFile().mkdirs();
        BufferedImage photo = new BufferedImage(16, 16, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                photo.setRGB(x, y, 0x2E86C1);
            }
        }
        ImageIO.write(photo, "jpg", file);
    }
}
