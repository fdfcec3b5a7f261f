// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <memory>
#include "app/App.h"
#include "app/RenderScene.h"
#include "render/GlExtensions.h"
#include "content/Model.h"
#include "content/TextureTable.h"
#include "harness/FrameRead.h"
#include "harness/GlContext.h"

// A square of half-width `half` facing +z at (x, y, z); texture -1 leaves it untextured.
inline Mesh square(float x, float y, float z, float half, int texture)
{
    Mesh mesh;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        mesh.positions.insert(mesh.positions.end(), {x + c[0] * half, y + c[1] * half, z, 1.0f});
        mesh.normals.insert(mesh.normals.end(), {0.0f, 0.0f, 1.0f, 0.0f});
        mesh.texCoords.insert(mesh.texCoords.end(), {(c[0] + 1) / 2, (c[1] + 1) / 2});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.vertexCount = 4;
    mesh.indexCount = 6;
    mesh.texCoordCount = 4;
    mesh.cornerTexIndices = mesh.indices;
    mesh.cornerTexIndexCount = 6;
    mesh.textured = texture >= 0;
    mesh.textureIndex = texture >= 0 ? texture : 0;
    mesh.ambient = {0.3f, 0.3f, 0.3f, 1.0f};
    mesh.diffuse = {0.8f, 0.8f, 0.8f, 1.0f};
    mesh.specular = {0.2f, 0.2f, 0.2f, 1.0f};
    mesh.shininess = 10.0f;
    return mesh;
}

// The shared GL context with the game's perspective and fixed drawing state, and a fresh
// App whose records the test fills.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useSharedGl();
        owned = std::make_unique<App>();
        app = owned.get();
        lookUpBufferEntries();
        glViewport(0, 0, 1024, 768);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, 1024.0 / 768.0, 1.0, 5000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glDisable(GL_FOG);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }

    // A texture table entry of one solid colour.
    int addTexture(const std::string& name, std::array<unsigned char, 3> rgb)
    {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < 4; ++i) {
            pixels.insert(pixels.end(), rgb.begin(), rgb.end());
        }
        return app->resources.textures.add(name, pixels.data(), 2, 2, 0);
    }

    void setWorld(std::vector<Mesh> meshes)
    {
        app->resources.world.meshes = std::move(meshes);
        app->resources.world.count = static_cast<int32_t>(app->resources.world.meshes.size());
    }

    // Draws the world through the current options and reads the picture, bottom row first.
    std::vector<std::uint8_t> drawWorld()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        app->debug.worldMeshesDrawn = ::drawWorld(*app, shownCamera(app->views));
        return readBackBuffer();
    }

    std::unique_ptr<App> owned;
    App* app = nullptr;  // the parts the test fills and draws from

    static std::array<int, 3> pixel(const std::vector<std::uint8_t>& frame, int x, int y)
    {
        const std::uint8_t* p = &frame[(y * 1024 + x) * 3];
        return {p[0], p[1], p[2]};
    }
};
