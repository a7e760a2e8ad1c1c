"""Runs inside Blender for render.py: the one light, the camera and the materials."""

import math
import pickle
import sys

import bpy
from mathutils import Euler, Vector

TOWARDS_SUN = (-0.24, -0.72, 0.65)
SUN, SUN_STRENGTH = (1.0, 0.95, 0.84), 2.0
SKY = (0.50, 0.53, 0.60)
# Every surface gives off a little of its own colour, which keeps shadows saturated.
BASE_GLOW = 0.1


def make_material(gloss):
    material = bpy.data.materials.new("paint")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    paint, glow = nodes.new("ShaderNodeVertexColor"), nodes.new("ShaderNodeMath")
    paint.layer_name = "paint"
    link(paint.outputs["Alpha"], glow.inputs[0])
    glow.inputs[1].default_value = BASE_GLOW
    surface = nodes["Principled BSDF"]
    link(paint.outputs["Color"], surface.inputs["Base Color"])
    link(paint.outputs["Color"], surface.inputs["Emission"])
    link(glow.outputs[0], surface.inputs["Emission Strength"])
    surface.inputs["Specular"].default_value = 0.55 if gloss else 0.0
    surface.inputs["Roughness"].default_value = 0.3
    return material


def place(name, data):
    item = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(item)
    return item


def set_up():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.render.image_settings.compression = 0
    scene.view_settings.view_transform = "Standard"
    cycles = scene.cycles
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.max_bounces, cycles.filter_width = 2, 1.0
    scene.world = bpy.data.worlds.new("sky")
    scene.world.color = SKY
    sun = place("sun", bpy.data.lights.new("sun", "SUN"))
    sun.data.color, sun.data.energy, sun.data.angle = SUN, SUN_STRENGTH, math.radians(9)
    sun.rotation_euler = Vector(TOWARDS_SUN).to_track_quat("Z", "Y").to_euler()
    scene.camera = place("camera", bpy.data.cameras.new("camera"))
    scene.camera.data.type = "ORTHO"
    ground = place("ground", bpy.data.meshes.new("ground"))
    ground.data.from_pydata([(-30, -30, 0), (30, -30, 0), (30, 30, 0), (-30, 30, 0)], [], [(0, 1, 2, 3)])
    ground.location.z = -0.002
    ground.is_shadow_catcher = True
    return scene, ground


def make_object(geometry, materials):
    mesh = bpy.data.meshes.new("model")
    mesh.from_pydata(geometry["points"].tolist(), [], geometry["faces"])
    mesh.color_attributes.new("paint", "FLOAT_COLOR", "POINT").data.foreach_set("color", geometry["paint"].ravel())
    mesh.polygons.foreach_set("use_smooth", geometry["smooth"])
    mesh.polygons.foreach_set("material_index", geometry["gloss"])
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(40)
    for material in materials:
        mesh.materials.append(material)
    item = place("model", mesh)
    item.visible_camera = geometry["seen"]
    return item


def aim(scene, shot):
    camera, (tilt, turn) = scene.camera, shot["view"]
    rotation = Euler((math.radians(tilt), 0, math.radians(turn)))
    camera.rotation_euler = rotation
    camera.location = rotation.to_matrix() @ Vector((*shot["centre"], 40))
    camera.data.ortho_scale = shot["span"]
    scene.render.resolution_x, scene.render.resolution_y = shot["resolution"]


def main(paths):
    scene, ground = set_up()
    materials = [make_material(gloss) for gloss in (False, True)]
    for path in paths:
        with open(path, "rb") as file:
            shot = pickle.load(file)
        items = [make_object(geometry, materials) for geometry in shot["geometry"]]
        aim(scene, shot)
        ground.hide_render = not shot["shadow"]
        scene.cycles.samples = shot["samples"]
        scene.render.filepath = path + ".png"
        bpy.ops.render.render(write_still=True)
        for item in items:
            bpy.data.meshes.remove(item.data)


main(sys.argv[sys.argv.index("--") + 1:])
